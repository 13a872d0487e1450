#pragma once
// The advisor's words: a choice as a player would say it, the advice, and the
// review of a game's choices. Names are plain text wherever they appear.
#include <QString>
#include <vector>

#include "strategy/Advice.h"

struct TMadeChoice;

// "hold dice 1 and 2 and roll again", "enter 25 in Full House".
QString ChoiceText(const strategy::TChoice& choice);
// Expected points, to one decimal, with the shown language's decimal mark.
QString ExpectedPoints(double points);
// The best choice and where it leads, then what the last choice cost.
QString AdviceText(const strategy::TAdvice& advice, const TMadeChoice* last);
// One player's choices against the best: the cost in all, the three costliest.
QString ReviewText(const QString& name, const std::vector<TMadeChoice>& choices);
