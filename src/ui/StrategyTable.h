#pragma once
// The strategy table, one for the whole run. The advisor and the computer
// opponent read the same few megabytes, so it is read from the cache (or
// built) once, on a thread of its own, and neither window waits for it.
// Nothing is loaded until a game against the computer is chosen or a player
// asks for advice.
#include <functional>
#include <memory>

class QObject;

namespace strategy {
class TTable;
}

namespace strategytable {

using TTablePtr = std::shared_ptr<const strategy::TTable>;

// Starts reading (or building) the table unless it is there or on its way.
// A load that failed (no memory for it) is tried again by the next call.
void Prepare();
// The table once it is ready, else null; never waits.
TTablePtr Ready();
// Prepares, then calls `call` from `context`'s event loop once the table is
// there: with it, or with null when the load failed. Never called at once,
// so the caller's state is settled first, and never for a context destroyed
// by then.
void WhenReady(QObject* context, std::function<void(TTablePtr)> call);
// The end of a load under way, waited for; the table, null without one.
TTablePtr Wait();

// Where a load takes the table from: the user's cache, else a build written
// there. Tests hand a small table of their own, or count the loads.
using TSource = std::function<void(strategy::TTable&)>;
void SetSource(TSource source);
TSource Source();
// A table made elsewhere, taken in place of loading one (null forgets the
// table, so the next Prepare loads again); a load under way is waited for.
void UseTable(TTablePtr table);

}  // namespace strategytable
