#pragma once
#include <cstdint>

// The game's one random source: seeded from the clock in play, fixed in tests.
namespace platform {

void Randomize();                   // seed from the clock
void RandSeed(std::uint32_t seed);  // a repeatable sequence
int Random(int range);              // uniform in 0 .. range-1; 0 when range < 1

}  // namespace platform
