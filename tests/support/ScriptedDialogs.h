#pragma once
#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "platform/Dialogs.h"

// Answers the game's message boxes in place of a player. Expected boxes are
// answered in order; a box nobody expected fails the test (and gets "No" or
// "OK", whichever ends it) unless a fallback has been given.
class ScriptedDialogs : public platform::DialogResponder {
 public:
  using Kind = platform::BoxKind;
  using Answer = platform::BoxAnswer;

  void Expect(Kind kind, const QString& text, Answer answer = Answer::Ok);
  // For long scripted games: answers whatever no expectation covers.
  void SetFallback(std::function<Answer(const platform::BoxRequest&)> fallback);

  platform::BoxAnswer Respond(const platform::BoxRequest& request) override;

  // Every box shown so far, expected or not.
  const std::vector<platform::BoxRequest>& Shown() const { return FShown; }
  std::vector<QString> ShownTexts() const;
  int Pending() const { return static_cast<int>(FExpected.size()); }
  void Clear();

 private:
  struct Expectation {
    Kind kind;
    QString text;
    Answer answer;
  };
  std::deque<Expectation> FExpected;
  std::vector<platform::BoxRequest> FShown;
  std::function<Answer(const platform::BoxRequest&)> FFallback;
};

const char* KindName(platform::BoxKind kind);
