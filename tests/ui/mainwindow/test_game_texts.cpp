// The English texts listed for the translators are the rules' and the
// turn's own, in their order: a label renamed in one place and not the other
// would be shown untranslated.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "play/Game.h"
#include "play/Roll.h"
#include "play/Turns.h"
#include "play/GameProbe.h"
#include "rules/Categories.h"
#include "ui/mainwindow/GameTexts.h"

namespace {

std::vector<std::string_view> Listed(const char* const* texts) {
  std::vector<std::string_view> listed;
  for (; *texts; ++texts) listed.emplace_back(*texts);
  return listed;
}

TEST(GameTexts, TheTranslatorsListsAreTheRulesOwnTexts) {
  EXPECT_EQ(Listed(kCategoryTexts), std::vector<std::string_view>(kCategoryLabels.begin(), kCategoryLabels.end()));
  EXPECT_EQ(Listed(kUpperDescriptionTexts),
            std::vector<std::string_view>(kUpperDescriptions.begin(), kUpperDescriptions.end()));

  // Every caption the roll can show, before, during and after the game.
  std::vector<std::string_view> captions;
  play::TGame game;
  play::NewGame(game, false);
  for (int rolls = 0; rolls <= play::kRollsPerTurn; ++rolls) {
    Scene(game).FRollsTaken = rolls;
    captions.push_back(play::RollCaption(game));
  }
  Scene(game).FGameOver = true;
  captions.push_back(play::RollCaption(game));
  EXPECT_EQ(Listed(kRollCaptionTexts), captions);
}

}  // namespace
