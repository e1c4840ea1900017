#pragma once

#include <optional>
#include <stdexcept>

#include <QString>

#include "platform/device/Files.h"

namespace velmor {

/// Saved data that is there but cannot be read: it is damaged, out of reach, or was written under another password.
class SaveDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The save-data store, in the app's data folder. An identifier names what is meant:
///
///     "file?tag=T&encrypt=true&password=P"   one entry of a file of entries
///     "file?encrypt=true&password=P"         that whole file
///     "file"                                 a file of plain bytes
///     "folder/", with or without options     a folder
///
/// An identifier holds the password: never log one. A path that would leave the data folder names nothing.
/// A file of entries that cannot be read is never destroyed: saving to it or deleting from it first sets it aside.
namespace SaveStore {

/// False, after a log line, when nothing was saved; what was there before is then still there.
bool Save(const QString& identifier, const QByteArray& value,
          Files::Durability durability = Files::Durability::Flushed);

/// None when the entry or file is missing. Raises `SaveDataError` when a file of entries cannot be read; a plain file
/// that cannot be read counts as missing.
std::optional<QByteArray> Load(const QString& identifier);

/// Raises `SaveDataError` when asked for an entry of a file that cannot be read.
bool Exists(const QString& identifier);

/// True when the entry, file or folder is gone afterwards.
bool Delete(const QString& identifier);

/// Moves the identifier's whole file out of the way (`Files::SetAside`).
bool SetAside(const QString& identifier);

}  // namespace SaveStore
}  // namespace velmor
