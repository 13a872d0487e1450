#include "ui/mainwindow/AdviceTexts.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "ui/DecimalMark.h"
#include "ui/mainwindow/Advisor.h"
#include "ui/mainwindow/CategoryLabel.h"

namespace {

// Below this a difference is the arithmetic's, not the player's.
constexpr double kNoCost = 0.05;

// The same words as the holds a screen reader hears.
QString DiceList(const std::array<bool, kDiceCount>& held) {
  QStringList numbers;
  for (int i = 0; i < kDiceCount; ++i)
    if (held[static_cast<std::size_t>(i)]) numbers.append(QString::number(i + 1));
  const QString last = numbers.takeLast();
  //: screen reader, in "Held: die 2."; %1 is a die number 1-5
  if (numbers.isEmpty()) return QCoreApplication::translate("TfrmMain", "die %1").arg(last);
  //: screen reader, in "Held: dice 1, 3 and 4."; %1 is a list of die numbers ("1, 3"), %2 the last one
  return QCoreApplication::translate("TfrmMain", "dice %1 and %2")
      .arg(numbers.join(
               //: screen reader: between the items of a spoken list ("four, four, two"); a comma and a space in most
               //: languages
               QCoreApplication::translate("TfrmMain", ", ")),
           last);
}

}  // namespace

QString ExpectedPoints(double points) { return ShownDecimal(points, 1); }

QString ChoiceText(const strategy::TChoice& choice) {
  switch (choice.kind) {
    case strategy::TChoiceKind::Roll:
      //: advice, after "Best: ": the choice before a turn's first roll
      return QCoreApplication::translate("TfrmMain", "roll the dice");
    case strategy::TChoiceKind::Hold:
      if (std::none_of(choice.held.begin(), choice.held.end(), [](bool h) { return h; }))
        //: advice, after "Best: " or "you chose to ": hold nothing and roll all five dice
        return QCoreApplication::translate("TfrmMain", "roll all five again");
      //: advice, after "Best: " or "you chose to "; %1 is "die 2" or "dice 1 and 2"
      return QCoreApplication::translate("TfrmMain", "hold %1 and roll again").arg(DiceList(choice.held));
    case strategy::TChoiceKind::Enter:
    case strategy::TChoiceKind::EntersItself: break;
  }
  //: advice, after "Best: " or "you chose to "; %1 is the points, %2 a category label ("Full House")
  return QCoreApplication::translate("TfrmMain", "enter %1 in %2")
      .arg(QString::number(choice.points), CategoryLabel(choice.category));
}

QString AdviceText(const strategy::TAdvice& advice, const TMadeChoice* last) {
  const strategy::TChoice& best = advice.choices.front();
  //: advice, over the dice; %1 is the best choice ("hold dice 1 and 2 and roll again"), %2 the expected final total
  //: with one decimal ("231.4")
  QString text = QCoreApplication::translate("TfrmMain", "Best: %1. Expected final total %2.")
                     .arg(ChoiceText(best), ExpectedPoints(best.total));
  if (last && last->known) {
    text += QLatin1Char(' ');
    if (last->Cost() < kNoCost)
      //: advice, after "Best: ... ."
      text += QCoreApplication::translate("TfrmMain", "Your last choice was the best.");
    else
      //: advice, after "Best: ... ."; %1 is the expected points lost, one decimal ("2.3")
      text +=
          QCoreApplication::translate("TfrmMain", "Your last choice cost %1 points.").arg(ExpectedPoints(last->Cost()));
  }
  return text;
}

QString ReviewText(const QString& name, const std::vector<TMadeChoice>& choices) {
  std::vector<const TMadeChoice*> costly;
  double cost = 0;
  for (const TMadeChoice& made : choices) {
    if (!made.known) continue;
    cost += std::max(0.0, made.Cost());
    if (made.Cost() >= kNoCost) costly.push_back(&made);
  }
  // The costliest first; of equal costs, the earlier.
  std::stable_sort(costly.begin(), costly.end(),
                   [](const TMadeChoice* a, const TMadeChoice* b) { return a->Cost() > b->Cost(); });
  if (costly.size() > 3) costly.resize(3);

  //: review at a game's end; %1 is the player's name, %2 the expected points lost in all, one decimal ("14.2")
  QString text = QCoreApplication::translate("TfrmMain", "%1's choices cost %2 points against the best play.")
                     .arg(name, ExpectedPoints(cost));
  if (costly.empty())
    //: review, after "Ann's choices cost 0.0 points against the best play."
    return text + QLatin1Char('\r') + QCoreApplication::translate("TfrmMain", "Every choice was the best.");
  //: review, the heading of the list of the (up to three) costliest choices
  text += QStringLiteral("\r\r") + QCoreApplication::translate("TfrmMain", "The costliest moments:");
  for (const TMadeChoice* made : costly)
    text += QLatin1Char('\r') +
            //: review, one costly choice; %1 is the player's turn 1-13, %2 the choice made ("hold die 2 and roll
            //: again"), %3 the best choice, %4 the expected points lost, one decimal ("6.1")
            QCoreApplication::translate("TfrmMain", "Turn %1: you chose to %2; the best was to %3. Cost %4 points.")
                .arg(QString::number(made->turn), ChoiceText(made->chosen), ChoiceText(made->best),
                     ExpectedPoints(made->Cost()));
  return text;
}
