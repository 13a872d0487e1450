#pragma once
#include "Synth.h"

// The game's sound effects, each synthesised from a fixed seed.
namespace sounds {

synth::Samples DiceRattle(int dice, std::uint64_t seed);  // shaken, thrown, settling
synth::Samples HoldClick();                               // a firm, bright latch
synth::Samples ReleaseClick();                            // a softer, falling double tick
synth::Samples SelectChime();
synth::Samples Fanfare();

}  // namespace sounds
