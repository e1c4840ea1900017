#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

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

/// An archive read where it lies, whose files are unpacked one at a time when they are asked for: a reader that wants
/// a few files of a large archive unpacks those alone. Whoever opens it keeps the bytes for as long as it lives. It may
/// be asked from any thread.
class Archive {
public:
    /// None when its directory is damaged, or its files would unpack to more than `maxSize` bytes.
    static std::unique_ptr<const Archive> Open(QByteArrayView bytes, qsizetype maxSize = MaxSize);
    ~Archive();

    /// The names of its files, in its order; folders are left out.
    const QStringList& Names() const { return names; }
    /// The bytes of the file at that place in `Names`; none when they are damaged.
    std::optional<QByteArray> Unpack(qsizetype file) const;

private:
    struct Reader;

    Archive(std::unique_ptr<Reader> reader, QStringList names);

    std::unique_ptr<Reader> reader;
    QStringList names;
};

/// The files of `archive` in its order. None when it is damaged, or would unpack to more than `maxSize` bytes.
std::optional<std::vector<Entry>> Read(QByteArrayView archive, qsizetype maxSize = MaxSize);

/// The same entries always give the same bytes. Empty when two entries share a name.
QByteArray Write(const std::vector<Entry>& entries);

}  // namespace velmor::Zip
