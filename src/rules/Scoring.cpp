/*
 * Scores a roll by counting how often each face occurs, then testing those counts against the
 * category, so the order of the dice never matters.
 */
#include "rules/Scoring.h"

#include <algorithm>

#include "rules/Categories.h"

bool FacesPresent(const TFaceCounts& Counts, int First, int Last) {
  for (int face = First; face <= Last; ++face)
    if (Counts[face] < 1) return false;
  return true;
}

int ScoreDice(std::uint8_t Category, const TDice& Dice) {
  TFaceCounts counts{};
  int sum = 0;
  for (std::int32_t die : Dice) {
    // One bad die spoils the whole roll rather than scoring the rest.
    if (die < 1 || die > 6) return 0;
    ++counts[die];
    sum += die;
  }

  int highest = 0;
  bool pair = false;
  bool triple = false;
  for (int face = 1; face <= 6; ++face) {
    highest = std::max(highest, counts[face]);
    // Both tests are exact: 3-3-3-5-5 sets pair and triple, while 3-3-3-3-3 sets neither.
    pair = pair || counts[face] == 2;
    triple = triple || counts[face] == 3;
  }

  switch (Category) {
    case catOnes:
    case catTwos:
    case catThrees:
    case catFours:
    case catFives:
    // Categories 0..5 stand for faces 1..6: catFours is 3, so three fours give 4 * 3 = 12.
    case catSixes: return (Category + 1) * counts[Category + 1];
    case catThreeOfKind: return highest >= 3 ? sum : 0;
    case catFourOfKind: return highest >= 4 ? sum : 0;
    // Five of a kind is accepted as a full house too.
    case catFullHouse: return (pair && triple) || highest == 5 ? 25 : 0;
    // Only presence counts, so a repeated face does no harm: 2-3-3-4-5 passes through the run
    // 2..5.
    case catSmallStraight:
      return FacesPresent(counts, 1, 4) || FacesPresent(counts, 2, 5) || FacesPresent(counts, 3, 6) ? 30 : 0;
    case catLargeStraight: return FacesPresent(counts, 1, 5) || FacesPresent(counts, 2, 6) ? 40 : 0;
    case catQuintaro: return highest == 5 ? 50 : 0;
    case catChance: return sum;
    default: return 0;
  }
}
