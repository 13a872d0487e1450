#pragma once
#include <functional>

// Work that belongs to the start but not to the first picture a player sees:
// it runs once, as soon as a window has next been painted and its frame sent
// to the screen, so that it does not hold that picture up. Pieces of work run
// in the order they were given.
namespace widgets {

void AfterFirstPaint(std::function<void()> work);

}  // namespace widgets
