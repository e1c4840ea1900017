#pragma once

#include <any>
#include <map>

#include "platform/core/Log.h"

namespace velmor {

/// Values that screens hand to each other under string keys. A key is read with the type it was stored with.
///
/// Scene data stays until it is deleted. Targeted data is addressed to one scene, is read while that scene is the
/// active one, and goes as soon as a scene of any other name loads, also an additive one.
class SceneData {
public:
    template <class T>
    static void SetData(const QString& key, T data) {
        static_assert(!std::is_pointer_v<T>, "Store a value; a text as a QString");
        Shared()[key] = std::move(data);
    }

    template <class T>
    static T GetData(const QString& key, T defaultValue = {}) {
        return Read(Shared(), key, std::move(defaultValue));
    }

    static bool HasKey(const QString& key) { return Shared().contains(key); }
    static void DeleteData(const QString& key) { Shared().erase(key); }
    static void ClearDataAll() { Shared().clear(); }

    template <class T>
    static void SetTargetedData(const QString& targetSceneName, const QString& key, T data) {
        static_assert(!std::is_pointer_v<T>, "Store a value; a text as a QString");
        Addressed(targetSceneName)[key] = std::move(data);
    }

    template <class T>
    static T GetTargetedData(const QString& key, T defaultValue = {}) {
        return Read(AddressedToActiveScene(), key, std::move(defaultValue));
    }

    static void DeleteTargetedData(const QString& targetSceneName, const QString& key) {
        Addressed(targetSceneName).erase(key);
    }
    static void ClearTargetedData() { AddressedToActiveScene().clear(); }

private:
    using Values = std::map<QString, std::any>;
    struct Store;

    static Values& Shared();
    static Values& Addressed(const QString& sceneName);
    static Values& AddressedToActiveScene();

    template <class T>
    static T Read(const Values& values, const QString& key, T defaultValue) {
        const auto entry = values.find(key);
        if (entry == values.end()) return defaultValue;
        if (const T* value = std::any_cast<T>(&entry->second)) return *value;
        Log::Defect("The scene data \"{0}\" was stored with another type", key);
        return defaultValue;
    }
};

}  // namespace velmor
