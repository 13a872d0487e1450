#pragma once
#include <QString>

#include "registry/Connection.h"

namespace registry {

// Opens a connection to the store, or says why there is none. Only our own
// store, proved healthy, or a new one is ever opened so that it can change.
TConnected ConnectStore(const QString& file, bool writable, bool canCreate, int busyTimeoutMs);

}  // namespace registry
