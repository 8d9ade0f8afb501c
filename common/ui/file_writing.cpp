#include "file_writing.h"

#include <QSaveFile>

namespace common {

std::optional<QString> writeFileAtomically(const QString& path, QByteArrayView bytes) {
    // Without the fallback a folder that allows no temporary file fails instead of being written
    // in place.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    // Small writes only fill QFileDevice's buffer: the bytes reach the disk in flush(). commit()
    // would flush too but ignore a failure there and rename the short file over the old one.
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush())
        return file.errorString(); // the destructor removes the temporary file
    if (!file.commit()) return file.errorString();
    if (file.error() != QFileDevice::NoError) return file.errorString();
    return std::nullopt;
}

} // namespace common
