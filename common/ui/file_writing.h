// Files written whole or not at all.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace common {

// Writes `bytes` as the whole new content of `path`: into a temporary file beside it, every write
// and the flush checked, then renamed over the old file. Nothing on success; otherwise the cause
// (a full disk, a missing folder, a folder at `path` ...), and then an old file at `path` keeps
// every byte and no temporary file is left.
std::optional<QString> writeFileAtomically(const QString& path, QByteArrayView bytes);

} // namespace common
