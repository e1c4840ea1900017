#include "framework/storage/SaveManager.h"

#include "framework/config/BaseConfig.h"

namespace velmor::SaveManager {
namespace {

QString Protection() {
    return QString("encrypt=") + (BaseConfig::DisableSaveDataEncryption ? "false" : "true") +
           "&password=" + BaseConfig::SavePassword();
}

}  // namespace

QString EntryIdentifier(const QString& key, const QString& fileName) {
    return fileName + FILE_EXT + "?tag=" + key + '&' + Protection();
}

QString FileIdentifier(const QString& fileName) {
    return fileName + FILE_EXT + '?' + Protection();
}

QString DirectoryIdentifier(const QString& dirName) {
    return dirName + "/?" + Protection();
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
    return bytes ? Bitmap::Decode(*bytes) : Bitmap();
}

bool ExistsFile(const QString& fileName) {
    return SaveStore::Exists(fileName);
}

bool DeleteImage(const QString& fileName) {
    return SaveStore::Delete(fileName);
}

}  // namespace velmor::SaveManager
