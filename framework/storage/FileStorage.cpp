/*
 * Maps each storage key to a path under the cache folder and the root key name, and leaves the
 * file work to `Files`.
 */
#include "framework/storage/FileStorage.h"

#include "platform/device/Files.h"
#include "platform/device/Folders.h"

namespace velmor {

QString FileStorage::SaveDirectory() const {
    // With the root "a", the key "b/c" becomes "a/b/c" below the cache folder.
    return Folders::Cache() + '/' + rootKeyName + '/';
}

std::optional<QByteArray> FileStorage::ReadBytes(const QString& key) {
    return Files::Read(GeneratePath(key));
}

void FileStorage::Delete(const QString& key) {
    Files::Remove(GeneratePath(key));
}

void FileStorage::Clear() {
    Files::RemoveFolder(SaveDirectory());
}

bool FileStorage::Store(const QString& key, const QByteArray& bytes) {
    return Files::Write(GeneratePath(key), bytes, Files::Durability::Cached);
}

}  // namespace velmor
