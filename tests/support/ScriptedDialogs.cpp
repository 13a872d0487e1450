/*
 * Answers message boxes in place of a player. Respond logs every request, then takes the oldest
 * expectation; with none left it asks the fallback, and without a fallback it fails the test and
 * declines or dismisses the box.
 */
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

const char* KindName(widgets::TBoxKind kind) {
  switch (kind) {
    case widgets::TBoxKind::Confirmation: return "confirmation";
    case widgets::TBoxKind::Custom: return "custom";
    case widgets::TBoxKind::Message: return "message";
    case widgets::TBoxKind::Question: return "question";
  }
  return "?";
}

void ScriptedDialogs::Expect(Kind kind, const QString& text, Answer answer) {
  FExpected.push_back({kind, text, answer});
}

void ScriptedDialogs::SetFallback(std::function<Answer(const widgets::TBoxRequest&)> fallback) {
  FFallback = std::move(fallback);
}

widgets::TBoxAnswer ScriptedDialogs::Respond(const widgets::TBoxRequest& request) {
  FShown.push_back(request);
  if (!FExpected.empty()) {
    const Expectation next = FExpected.front();
    FExpected.pop_front();
    // A mismatch fails the test, yet the expectation is used up and its answer returned, so the
    // code that asked carries on.
    EXPECT_EQ(KindName(next.kind), std::string(KindName(request.kind))) << "box: " << request.text.toStdString();
    EXPECT_EQ(next.text.toStdString(), request.text.toStdString());
    return next.answer;
  }
  if (FFallback) return FFallback(request);
  ADD_FAILURE() << "unexpected " << KindName(request.kind) << " box: " << request.text.toStdString();
  const bool yesNo = request.kind == Kind::Confirmation || request.kind == Kind::Question;
  return yesNo ? Answer::No : Answer::Ok;
}

std::vector<QString> ScriptedDialogs::ShownTexts() const {
  std::vector<QString> texts;
  for (const auto& r : FShown) texts.push_back(r.text);
  return texts;
}

// The fallback stays in force; only the queue and the log are emptied.
void ScriptedDialogs::Clear() {
  FExpected.clear();
  FShown.clear();
}
