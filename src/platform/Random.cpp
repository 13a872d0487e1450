/*
 * All draws share one generator, created on first use with a fixed seed.
 */
#include "platform/Random.h"

#include <chrono>
#include <random>

namespace platform {
namespace {
std::mt19937& Engine() {
  static std::mt19937 engine{5489u};
  return engine;
}
}  // namespace

void Randomize() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  Engine().seed(static_cast<std::uint32_t>(now ^ (now >> 32)));
}

void RandSeed(std::uint32_t seed) { Engine().seed(seed); }

int Random(int range) {
  // Range 0 would ask the distribution for 0 to -1, which is undefined.
  if (range < 1) return 0;
  return std::uniform_int_distribution<int>(0, range - 1)(Engine());
}

}  // namespace platform
