/*
 * Keeps the login in one app-wide object and, when storage is on, its id in the save data too.
 * `Open` goes through `Initialize`, which clears the old session before it takes the new id.
 */
#include "server/Session.h"

#include "framework/storage/SaveManager.h"
#include "platform/core/AppWide.h"
#include "platform/core/Log.h"
#include "platform/device/HttpRequest.h"
#include "server/Temp.h"

namespace velmor {
namespace {

/// A stored id that cannot be read only costs a login.
QString LoadId() {
    try {
        return SaveManager::Load<QString>(Session::SESSION_ID_KEY, Session::TAG_NAME);
    } catch (const SaveDataError& error) {
        Log::Warning("The stored session cannot be read: {0}", error.what());
        return {};
    }
}

}  // namespace

Session& Session::Instance() {
    return AppWide<Session>();
}

void Session::Open(const QString& sessionId, const QString& encodedKey, const QString& updateToken) {
    // Checked before anything changes, since `LoadKey` would accept a bad key silently.
    // `Initialize` likewise checks the id before it clears, so a refusal leaves the earlier login
    // whole.
    if (!Decryptor::IsUsableKey(encodedKey)) throw std::invalid_argument("the session key is unusable");
    Initialize(sessionId, false);
    Temp::SetToken(updateToken);
    SetCryptKey(encodedKey);
}

QString Session::ID() {
    Session& session = Instance();
    // Reads the stored id on first need. After `Open` storage is off, so an empty id stays empty.
    if (session.id.isEmpty() && session.enableStorage) session.id = LoadId();
    return session.id;
}

void Session::Initialize(const QString& sessionId, bool enableStorage) {
    if (sessionId.isEmpty() || !HttpRequest::IsValidHeaderValue(sessionId.toUtf8()))
        throw std::invalid_argument("the session id is empty or malformed");

    // Must precede `Clear`, which reads this flag: with false, only the values in memory go and
    // the stored ones stay.
    Instance().enableStorage = enableStorage;
    Clear();
    Instance().id = sessionId;
    if (enableStorage) SaveManager::Save(sessionId, SESSION_ID_KEY, TAG_NAME);
}

void Session::Clear() {
    Session& session = Instance();
    session.database.clear();
    session.id.clear();
    if (!session.enableStorage) return;
    SaveManager::DeleteFile(DATA_TAG_NAME);
    SaveManager::Delete(SESSION_ID_KEY, TAG_NAME);
}

}  // namespace velmor
