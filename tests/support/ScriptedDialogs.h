#pragma once
#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "widgets/Dialogs.h"

// Answers the game's message boxes in place of a player. Expected boxes are
// answered in order; a box nobody expected fails the test (and gets "No" or
// "OK", whichever ends it) unless a fallback has been given.
class ScriptedDialogs : public widgets::DialogResponder {
 public:
  using Kind = widgets::BoxKind;
  using Answer = widgets::BoxAnswer;

  void Expect(Kind kind, const QString& text, Answer answer = Answer::Ok);
  // For long scripted games: answers whatever no expectation covers.
  void SetFallback(std::function<Answer(const widgets::BoxRequest&)> fallback);

  widgets::BoxAnswer Respond(const widgets::BoxRequest& request) override;

  // Every box shown so far, expected or not.
  const std::vector<widgets::BoxRequest>& Shown() const { return FShown; }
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
  std::vector<widgets::BoxRequest> FShown;
  std::function<Answer(const widgets::BoxRequest&)> FFallback;
};

const char* KindName(widgets::BoxKind kind);
