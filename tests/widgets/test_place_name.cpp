// A player's name put into a translated text: wherever the translation puts
// its placeholder, and as the player typed it.
#include <gtest/gtest.h>

#include "widgets/Names.h"

namespace {

TEST(PlaceName, TakesTheLowestPlaceholderLeftAndKeepsTheNameAsTyped) {
  struct TCase {
    QString pattern, name, text;
    qsizetype start;
  } const cases[] = {
      {"Player 1 - %2", "Ann", "Player 1 - Ann", 11},
      {"%2's Score 187", "Bob", "Bob's Score 187", 0},
      {"Spieler 1 – %2", "Zoë", "Spieler 1 – Zoë", 12},
      {"玩家%2 的得分", "Ann", "玩家Ann 的得分", 2},
      {"%3 then %2", "Ann", "%3 then Ann", 8},             // the lowest number, not the first in the text
      {"Player 1 - %2", "%1 %2", "Player 1 - %1 %2", 11},  // a placeholder typed into a name stays text
      {"Player 1 - %2", "", "Player 1 - ", 11},
      {"100% - %2", "Ann", "100% - Ann", 7},           // a lone % is no placeholder
      {"No name here", "Ann", "No name hereAnn", 12},  // a translation that lost it still shows the name
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.pattern.toStdString());
    const widgets::TNamedText placed = widgets::PlaceName(c.pattern, c.name);
    EXPECT_EQ(placed.text, c.text);
    EXPECT_EQ(placed.nameStart, c.start);
    EXPECT_EQ(placed.nameLength, c.name.size());
    EXPECT_EQ(placed.text.mid(placed.nameStart, placed.nameLength), c.name);
  }
}

}  // namespace
