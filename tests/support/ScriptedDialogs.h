#pragma once
#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "widgets/Dialogs.h"

// Answers the game's message boxes in place of a player. Expected boxes are
// answered in order; a box nobody expected fails the test (and gets "No" or
// "OK", whichever ends it) unless a fallback has been given.
class ScriptedDialogs : public widgets::TDialogResponder {
 public:
  using Kind = widgets::TBoxKind;
  using Answer = widgets::TBoxAnswer;

  void Expect(Kind kind, const QString& text, Answer answer = Answer::Ok);
  // For long scripted games: answers whatever no expectation covers.
  void SetFallback(std::function<Answer(const widgets::TBoxRequest&)> fallback);

  widgets::TBoxAnswer Respond(const widgets::TBoxRequest& request) override;

  // Every box shown so far, expected or not.
  const std::vector<widgets::TBoxRequest>& Shown() const { return FShown; }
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
  std::vector<widgets::TBoxRequest> FShown;
  std::function<Answer(const widgets::TBoxRequest&)> FFallback;
};

const char* KindName(widgets::TBoxKind kind);
