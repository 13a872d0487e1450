#pragma once
#include <functional>

// Work that belongs to the start but not to the first picture a player sees:
// it runs once, as soon as the first window has been painted and its frame
// sent to the screen, so that it does not hold that picture up.
namespace platform {

void AfterFirstPaint(std::function<void()> work);

}  // namespace platform
