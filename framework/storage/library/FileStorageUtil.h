#pragma once

#include <QFileInfo>

#include "platform/device/Files.h"

/// Files by their whole path, such as `FileStorage::GeneratePath` gives.
namespace velmor::FileStorageUtil {

/// Makes the folder that is to hold the file at `path`.
inline bool CreateDirectory(const QString& path) {
    return Files::MakeFolder(QFileInfo(path).absolutePath());
}

using Files::Exists;

inline std::optional<QByteArray> FileReadAllBytes(const QString& path) {
    return Files::Read(path);
}

inline bool FileWriteAllBytes(const QString& path, const QByteArray& bytes) {
    return Files::Write(path, bytes, Files::Durability::Cached);
}

}  // namespace velmor::FileStorageUtil
