#pragma once

#include "framework/storage/SaveManager.h"
#include "server/Session.h"

namespace velmor {

/// Values that last as long as the session does, and are stored with it when it is stored.
class SessionData {
public:
    template <class T>
    static void Set(const QString& key, const T& value) {
        Session::Instance().database[key] = Json::Serialize(value);
        if (IsStored()) SaveManager::Save(value, key, Session::DATA_TAG_NAME);
    }

    static bool HasKey(const QString& key) {
        return Session::Instance().database.contains(key) ||
               (IsStored() && SaveManager::Exists(key, Session::DATA_TAG_NAME));
    }

    template <class T>
    static T Get(const QString& key, T defaultValue = {}) {
        const auto& held = Session::Instance().database;
        if (held.contains(key)) return Json::Parse<T>(held[key]);
        return IsStored() ? SaveManager::Load<T>(key, Session::DATA_TAG_NAME, defaultValue) : defaultValue;
    }

private:
    static bool IsStored() { return Session::Instance().enableStorage; }
};

}  // namespace velmor
