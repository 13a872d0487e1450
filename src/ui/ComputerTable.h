#pragma once
// The computer opponent's table, read from the cache or built on a thread of
// its own, so the window never waits for it. Nothing is loaded until a game
// against the computer is chosen.
#include <memory>

namespace strategy {
class TTable;
}

namespace computer {

// Starts reading (or building) the table, once per run; later calls do nothing.
void PrepareTable();
// The table once it is ready, else null; never waits.
std::shared_ptr<const strategy::TTable> ReadyTable();
// A table made elsewhere, taken in place of the one PrepareTable would load.
void UseTable(std::shared_ptr<const strategy::TTable> table);

}  // namespace computer
