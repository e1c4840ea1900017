/*
 * Forwards to `SaveManager` with one fixed file name for values, and with paths in a folder of
 * that name for images. Values and images are deleted by separate calls, which `Clear` joins.
 */
#include "framework/storage/LocalPrefs.h"

namespace velmor::LocalPrefs {
namespace {

QString ImageFolder() {
    return QString(TAG_NAME) + "/img/";
}

}  // namespace

bool HasKey(const QString& key) {
    return SaveManager::Exists(key, TAG_NAME);
}

bool Delete(const QString& key) {
    return SaveManager::Delete(key, TAG_NAME);
}

bool Clear() {
    const bool valuesAreGone = SaveManager::DeleteFile(TAG_NAME);
    // `ClearImage` stands left of the && so that it runs even when the values could not be
    // deleted.
    return ClearImage() && valuesAreGone;
}

bool SetAside() {
    return SaveManager::SetAside(TAG_NAME);
}

QString GenerateImageFileName(const QString& key) {
    return ImageFolder() + key + ".png";
}

bool SetImage(const Bitmap& texture, const QString& key) {
    // The && stops before `EncodePng` when there is no picture.
    return texture && SaveManager::SaveImage(texture.EncodePng(), GenerateImageFileName(key));
}

Bitmap GetImage(const QString& key) {
    return SaveManager::LoadImage(GenerateImageFileName(key));
}

bool ExistsImage(const QString& key) {
    return SaveManager::ExistsFile(GenerateImageFileName(key));
}

bool DeleteImage(const QString& key) {
    return SaveManager::DeleteImage(GenerateImageFileName(key));
}

bool ClearImage() {
    return SaveManager::DeleteImage(ImageFolder());
}

}  // namespace velmor::LocalPrefs
