/*
 * Numbers the multisets of up to five dice and works out how they lead into one another and how
 * likely each full roll is. Build fills the tables on first use and Built keeps that one copy,
 * which Keeps, KeepOf and KeepOfHolds all read. Faces become counts, counts become a code, and the
 * code looks up the index.
 */
#include "strategy/Keeps.h"

#include <stdexcept>

namespace strategy {

namespace {

// A dense code of a multiset for the lookup from counts to index: the counts
// of faces 1..6 in base 6 (each is at most 5).
int Code(const TCounts& c) {
  int code = 0;
  // Face 1 is the highest digit: one 1 and two 6s give 1 * 7776 + 2 = 7778.
  for (int f = 1; f <= kFaces; ++f) code = code * 6 + c[f];
  return code;
}
constexpr int kCodes = 6 * 6 * 6 * 6 * 6 * 6;

struct TBuilt {
  TKeeps keeps;
  std::array<std::int16_t, kCodes> byCode{};
};

// Gives this face each count from none to `left` and passes the rest on; a multiset gets a number
// only when no die is left over.
void Enumerate(TBuilt& b, int& next, TCounts& c, int face, int left, int size) {
  if (face > kFaces) {
    if (left != 0) return;
    b.keeps.counts[next] = c;
    b.keeps.size[next] = static_cast<std::uint8_t>(size);
    b.byCode[Code(c)] = static_cast<std::int16_t>(next);
    ++next;
    return;
  }
  for (int n = 0; n <= left; ++n) {
    c[face] = static_cast<std::uint8_t>(n);
    Enumerate(b, next, c, face + 1, left - n, size);
  }
  c[face] = 0;
}

TBuilt Build() {
  TBuilt b;
  b.byCode.fill(-1);
  int next = 0;
  for (int size = 0; size <= kDiceCount; ++size) {
    TCounts c{};
    Enumerate(b, next, c, 1, size, size);
  }
  if (next != kKeeps) throw std::logic_error("keep enumeration");

  TKeeps& k = b.keeps;
  const double faceChance = 1.0 / kFaces;
  for (int i = 0; i < kKeeps; ++i) {
    TCounts c = k.counts[i];
    int m = 0;
    for (int f = 1; f <= kFaces; ++f) {
      // A sixth die has no keep, so `plus` stays zero for full rolls.
      if (k.size[i] < kDiceCount) {
        ++c[f];
        k.plus[i][f - 1] = static_cast<std::uint16_t>(b.byCode[Code(c)]);
        --c[f];
      }
      if (c[f] > 0) {
        --c[f];
        // Packed by `m`, not by face: 3, 3, 5 gets two entries, first 3, 5 and then 3, 3.
        k.minus[i][m++] = static_cast<std::uint16_t>(b.byCode[Code(c)]);
        ++c[f];
      }
    }
    k.minusCount[i] = static_cast<std::uint8_t>(m);
  }

  // A roll's chance by the same one-die-at-a-time growth the values use.
  std::array<double, kKeeps> reach{};
  // One more die leads to a higher index, so a keep's chance is complete before it is passed on.
  // Four 1s and a 2 gather five orders, 5 / 7776.
  reach[0] = 1.0;
  for (int i = 0; i < kFirstRoll; ++i)
    for (int f = 0; f < kFaces; ++f) reach[k.plus[i][f]] += reach[i] * faceChance;
  for (int r = 0; r < kRolls; ++r) {
    k.chance[r] = reach[kFirstRoll + r];
    int d = 0;
    for (int f = 1; f <= kFaces; ++f)
      for (int n = 0; n < k.counts[kFirstRoll + r][f]; ++n) k.dice[r][d++] = f;
  }
  return b;
}

const TBuilt& Built() {
  static const TBuilt built = Build();
  return built;
}

}  // namespace

int TKeeps::Index(const TCounts& c) const { return Built().byCode[Code(c)]; }

const TKeeps& Keeps() { return Built().keeps; }

int KeepOf(const int* faces, int n) {
  TCounts c{};
  for (int i = 0; i < n; ++i) {
    if (faces[i] < 1 || faces[i] > kFaces) throw std::invalid_argument("a die outside 1..6");
    ++c[faces[i]];
  }
  return Keeps().Index(c);
}

int KeepOfHolds(const TDice& dice, const std::array<bool, kDiceCount>& held) {
  int faces[kDiceCount];
  int n = 0;
  for (int i = 0; i < kDiceCount; ++i)
    if (held[static_cast<std::size_t>(i)]) faces[n++] = dice[static_cast<std::size_t>(i)];
  return KeepOf(faces, n);
}

}  // namespace strategy
