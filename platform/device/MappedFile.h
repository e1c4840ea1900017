#pragma once

#include <memory>
#include <optional>

#include <QByteArrayView>
#include <QString>

namespace velmor {

/// A file's bytes in memory without a copy, for as long as this lives: for a large file that is looked through once,
/// such as an archive whose entries are taken out. Files are replaced by renaming, so the bytes stay as they were even
/// when the file is replaced or removed meanwhile.
class MappedFile {
public:
    /// None when the file is missing or cannot be read, which is logged as a failed read is.
    static std::optional<MappedFile> Open(const QString& path);

    QByteArrayView Bytes() const;

private:
    struct Mapping;

    explicit MappedFile(std::shared_ptr<const Mapping> mapping) : mapping(std::move(mapping)) {}

    std::shared_ptr<const Mapping> mapping;
};

}  // namespace velmor
