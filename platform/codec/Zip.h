#pragma once

#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

/// Zip archives held in memory. An entry's name is only a label: nothing is ever unpacked to disk.
namespace velmor::Zip {

struct Entry {
    QString name;
    QByteArray bytes;
    /// False stores the bytes as they are: for what deflate hardly shrinks, such as sound, which a reader then
    /// takes without unpacking. `Read` does not tell.
    bool isDeflated = true;

    bool operator==(const Entry&) const = default;
};

constexpr qsizetype MaxSize = 256 << 20;

/// The files of `archive` in its order. None when it is damaged, or would unpack to more than `maxSize` bytes.
std::optional<std::vector<Entry>> Read(QByteArrayView archive, qsizetype maxSize = MaxSize);

/// The same entries always give the same bytes. Empty when two entries share a name.
QByteArray Write(const std::vector<Entry>& entries);

}  // namespace velmor::Zip
