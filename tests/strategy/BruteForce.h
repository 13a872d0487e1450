#pragma once
// A second solution of small games, by plain recursion over every set of
// held dice and every way the others can fall, with the rules written out
// here as a player knows them: it shares nothing with the table's build but
// the question.
#include <vector>

namespace brute {

enum Cell { Open, Scratched, Scored };

struct TSmallGame {
  std::vector<int> open;  // the categories still open, by index 0..12
  int upper = 0;          // the upper section's sum so far
  Cell cell = Scratched;  // the five-of-a-kind cell
  int turnsLeft = 1;
};

// The expected points still to come, played best.
double Value(const TSmallGame& game);

// A roll's points in a category as the sheet counts them; the five-of-a-kind
// category taken by choice only ever scratches.
int Points(int category, const int* dice);

}  // namespace brute
