#pragma once

#include "framework/storage/SaveManager.h"

/// The app's preferences: typed values in one save file, and PNG images beside it. `Get`, `GetArray` and `HasKey` raise
/// `SaveDataError` when the file is there but cannot be read; changes answer whether they took effect.
namespace velmor::LocalPrefs {

constexpr const char* TAG_NAME = "__Local";

template <class T>
bool Set(const QString& key, const T& value) {
    return SaveManager::Save(value, key, TAG_NAME);
}

template <class T>
T Get(const QString& key, T defaultValue = {}) {
    return SaveManager::Load<T>(key, TAG_NAME, std::move(defaultValue));
}

template <class T>
bool SetArray(const QString& key, const std::vector<T>& array) {
    return SaveManager::SaveArray(array, key, TAG_NAME);
}

template <class T>
OptionalList<T> GetArray(const QString& key) {
    return SaveManager::LoadArray<T>(key, TAG_NAME);
}

bool HasKey(const QString& key);
bool Delete(const QString& key);
/// Deletes every value and every image.
bool Clear();
/// Keeps the file of values under another name, where it can be rescued, and carries on without any.
bool SetAside();

QString GenerateImageFileName(const QString& key);
/// False for no picture.
bool SetImage(const Bitmap& texture, const QString& key);
/// None when the image is missing or cannot be read.
Bitmap GetImage(const QString& key);
bool ExistsImage(const QString& key);
bool DeleteImage(const QString& key);
bool ClearImage();

}  // namespace velmor::LocalPrefs
