#pragma once
#include <QString>

#include "registry/Connection.h"

// Laying a new store out, also when several copies of the game start on a
// fresh profile at the same moment.
namespace registry {

// What an unmarked or empty database holds. One that holds nothing may
// become the store; one that holds anything is somebody else's.
enum class TContent { Empty, Ours, Foreign, Busy };

TContent ReadContent(const QString& file, int busyTimeoutMs);

// Lays a new store out in the empty or missing file, proves it, and keeps
// the connection open.
TConnected CreateAndConnect(const QString& file, int busyTimeoutMs);

// Lays a new store out where there is no file at all, without anybody ever
// seeing it half made.
TRegFailure CreateInPlaceOfNothing(const QString& file, int busyTimeoutMs);

}  // namespace registry
