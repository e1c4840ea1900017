/*
 * Maps a file read-only and gives a view of its bytes. The open QFile and the mapped address sit
 * in one shared record, so copies of a MappedFile use the same mapping, and it ends when the last
 * copy goes and the QFile is destroyed.
 */
#include "platform/device/MappedFile.h"

#include <QFile>

#include "platform/core/Log.h"
#include "platform/device/Files.h"

namespace velmor {

struct MappedFile::Mapping {
    QFile file;
    /// Null for an empty file, which cannot be mapped.
    const uchar* bytes = nullptr;
    qint64 size = 0;
};

std::optional<MappedFile> MappedFile::Open(const QString& path) {
    if (Files::IsMissing(path)) return std::nullopt;
    auto mapping = std::make_shared<Mapping>();
    mapping->file.setFileName(path);
    if (mapping->file.open(QIODevice::ReadOnly)) {
        mapping->size = mapping->file.size();
        mapping->bytes = mapping->size > 0 ? mapping->file.map(0, mapping->size) : nullptr;
        // Size 0 with null bytes is a success. Null bytes with a larger size mean that the mapping
        // failed, which falls through to the same log line as a failed open.
        if (mapping->size == 0 || mapping->bytes) return MappedFile(std::move(mapping));
    }
    Log::Error("Cannot read {0}: {1}", path, mapping->file.errorString());
    return std::nullopt;
}

QByteArrayView MappedFile::Bytes() const {
    return mapping->bytes ? QByteArrayView(mapping->bytes, mapping->size) : QByteArrayView();
}

}  // namespace velmor
