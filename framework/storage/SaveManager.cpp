/*
 * Builds the identifiers that the save store takes and passes each call on to it. Entries, value
 * files and folders are addressed with the password and the encryption switch, images by their
 * bare file name without either.
 */
#include "framework/storage/SaveManager.h"

#include "framework/config/BaseConfig.h"
#include "platform/core/Format.h"

namespace velmor::SaveManager {
namespace {

/// "true" or "false", as the store reads it.
QString Encrypt() {
    // The setting is a negative and the identifier wants a positive, hence the swapped order.
    return BaseConfig::DisableSaveDataEncryption ? "false" : "true";
}

}  // namespace

QString EntryIdentifier(const QString& key, const QString& fileName) {
    // The file "a" and the key "k" give "a.sdat?tag=k&encrypt=true&password=" and the password.
    // The placeholders are numbered, so the arguments keep this order although the password comes
    // last in the text.
    return Format(FORMAT_STRING, fileName + FILE_EXT, key, BaseConfig::SavePassword(), Encrypt());
}

QString FileIdentifier(const QString& fileName) {
    // Without a tag the identifier stands for the whole file, not for one entry.
    return Format(FORMAT_STRING_WITHOUT_TAG, fileName + FILE_EXT, BaseConfig::SavePassword(), Encrypt());
}

QString DirectoryIdentifier(const QString& dirName) {
    return Format(FORMAT_STRING_WITHOUT_TAG, dirName + '/', BaseConfig::SavePassword(), Encrypt());
}

bool Exists(const QString& key, const QString& fileName) {
    return SaveStore::Exists(EntryIdentifier(key, fileName));
}

bool Delete(const QString& key, const QString& fileName) {
    return SaveStore::Delete(EntryIdentifier(key, fileName));
}

bool DeleteFile(const QString& fileName) {
    return SaveStore::Delete(FileIdentifier(fileName));
}

bool DeleteDirectory(const QString& dirName) {
    return SaveStore::Delete(DirectoryIdentifier(dirName));
}

bool SetAside(const QString& fileName) {
    return SaveStore::SetAside(FileIdentifier(fileName));
}

bool SaveImage(const QByteArray& encodedImage, const QString& fileName, Files::Durability durability) {
    return SaveStore::Save(fileName, encodedImage, durability);
}

std::optional<QByteArray> LoadImageBytes(const QString& fileName) {
    return SaveStore::Load(fileName);
}

Bitmap LoadImage(const QString& fileName) {
    const auto bytes = LoadImageBytes(fileName);
    // Missing bytes and undecodable ones both end as an empty bitmap; `LoadImageBytes` tells them
    // apart.
    return bytes ? Bitmap::Decode(*bytes) : Bitmap();
}

bool ExistsFile(const QString& fileName) {
    return SaveStore::Exists(fileName);
}

bool DeleteImage(const QString& fileName) {
    return SaveStore::Delete(fileName);
}

}  // namespace velmor::SaveManager
