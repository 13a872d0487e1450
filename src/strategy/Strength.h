#pragma once
// The computer's strengths. The optimal one takes the best choice every time.
// The good one weighs the same choices but misjudges each by a point or so,
// as a good player does, and so takes a slightly worse one when they are
// close; it does not play to beat a total. The casual one plays for the points of the turn in hand and thinks
// of the rest of the sheet only to choose between equal points.
#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

#include "strategy/Advice.h"

namespace strategy {

enum class TStrength : std::uint8_t { Optimal, Good, Casual };

std::string_view StrengthName(TStrength strength);
std::optional<TStrength> StrengthNamed(std::string_view name);

class TComputer {
 public:
  TComputer(const TTable& table, TStrength strength, std::uint32_t seed);

  // The choice in a position after a roll (or Roll before the first one).
  // With `beat`, the other player's final total: the optimal strength plays
  // its last turn to end above it (strategy/WinChance.h); the weaker ones
  // play on as they would.
  TChoice Choose(const TPosition& position, std::optional<int> beat = std::nullopt);

 private:
  TStrength strength_;
  const TRules& rules_;
  TAdvisor advisor_;
  TAdvisor turnOnly_;
  std::mt19937 random_;
};

}  // namespace strategy
