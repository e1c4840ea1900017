#pragma once

#include "platform/codec/Json.h"
#include "platform/device/SaveStore.h"
#include "platform/graphics/Bitmap.h"

/// The app's only road to the save-data store: typed entries in files under the save password, and plain image files.
///
/// A value is a `QByteArray` or anything that `Json` can write. Loading or asking for an entry raises `SaveDataError`
/// when its file cannot be read, and loading also when the entry is of another type. Changes never raise: they answer
/// whether they took effect. Keys and file names hold no "?", "&" or "=".
namespace velmor::SaveManager {

constexpr const char* FILE_EXT = ".sdat";
/// A file and its extension, the key, the password and whether to encrypt.
constexpr const char* FORMAT_STRING = "{0}?tag={1}&encrypt={3}&password={2}";
/// A file and its extension or a folder and "/", the password and whether to encrypt.
constexpr const char* FORMAT_STRING_WITHOUT_TAG = "{0}?encrypt={2}&password={1}";

/// These three hold the password: never log them.
QString EntryIdentifier(const QString& key, const QString& fileName);
QString FileIdentifier(const QString& fileName);
QString DirectoryIdentifier(const QString& dirName);

template <class T>
bool Save(const T& data, const QString& key, const QString& fileName) {
    if constexpr (std::is_same_v<T, QByteArray>)
        return SaveStore::Save(EntryIdentifier(key, fileName), data);
    else if constexpr (std::is_convertible_v<T, QString>)
        return Save(Json::Serialize(QString(data)), key, fileName);
    else
        return Save(Json::Serialize(data), key, fileName);
}

/// None when the entry is missing.
template <class T>
std::optional<T> TryLoad(const QString& key, const QString& fileName) {
    auto stored = SaveStore::Load(EntryIdentifier(key, fileName));
    if constexpr (std::is_same_v<T, QByteArray>) {
        return stored;
    } else {
        try {
            return stored ? std::optional(Json::Parse<T>(*stored)) : std::nullopt;
        } catch (const JsonError& error) {
            throw SaveDataError("The saved entry " + key.toStdString() + " cannot be read: " + error.what());
        }
    }
}

template <class T>
T Load(const QString& key, const QString& fileName, T defaultValue = {}) {
    return TryLoad<T>(key, fileName).value_or(std::move(defaultValue));
}

template <class T>
bool SaveArray(const std::vector<T>& array, const QString& key, const QString& fileName) {
    return Save(array, key, fileName);
}

template <class T>
bool SaveList(const std::vector<T>& list, const QString& key, const QString& fileName) {
    return Save(list, key, fileName);
}

/// Absent when the entry is missing.
template <class T>
OptionalList<T> LoadArray(const QString& key, const QString& fileName) {
    return Load<OptionalList<T>>(key, fileName);
}

bool Exists(const QString& key, const QString& fileName);
bool Delete(const QString& key, const QString& fileName);
bool DeleteFile(const QString& fileName);
bool DeleteDirectory(const QString& dirName);
/// Keeps a file whose content makes no sense under another name, so that nothing overwrites it.
bool SetAside(const QString& fileName);

bool SaveImage(const QByteArray& encodedImage, const QString& fileName,
               Files::Durability durability = Files::Durability::Flushed);
/// None when the file is missing or cannot be read.
std::optional<QByteArray> LoadImageBytes(const QString& fileName);
/// None also when the file is no PNG or JPEG picture.
Bitmap LoadImage(const QString& fileName);
bool ExistsFile(const QString& fileName);
inline bool ExistsImage(const QString& fileName) {
    return ExistsFile(fileName);
}
/// A name that ends in "/" deletes that folder with all it holds.
bool DeleteImage(const QString& fileName);

}  // namespace velmor::SaveManager
