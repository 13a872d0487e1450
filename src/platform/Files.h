#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// Reading the files the game takes from outside (pictures, sounds, the
// store's header) without letting what stands at their place decide how
// long the read takes or how much it costs.
namespace platform {

// The contents of the regular file at path (symbolic links followed) when it
// holds at most maxBytes; nothing for a missing or unreadable file, a FIFO, a
// device, a folder or a file that is too large. Opening never waits: a FIFO
// without a writer would otherwise block the open for good.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes);

// The first count bytes of the regular file at path (fewer when it is
// shorter), under the same rules, whatever its size.
std::optional<QByteArray> ReadRegularFileStart(const QString& path, qint64 count);

}  // namespace platform
