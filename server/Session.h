#pragma once

#include <QHash>

#include "server/Decryptor.h"

namespace velmor {

/// The login of this run: the id that batches carry, and the key that their answers are encrypted with.
class Session {
public:
    static constexpr const char* SESSION_ID_KEY = "__session_id__";
    static constexpr const char* TAG_NAME = "session";
    static constexpr const char* DATA_TAG_NAME = "session_data";

    /// Takes what a login or sign-up answers, in memory only. Raises `std::invalid_argument`, with nothing changed, for
    /// an id that `Initialize` refuses or a key that the cipher would.
    static void Open(const QString& sessionId, const QString& encodedKey, const QString& updateToken);

    /// Empty without a session.
    static QString ID();
    static bool Exists() { return !ID().isEmpty(); }

    /// Raises `std::invalid_argument`, with nothing changed, for an id that is empty or could not be a header.
    static void Initialize(const QString& sessionId, bool enableStorage);
    static void Clear();

    static const Decryptor& DefaultDecryptor() { return Instance().defaultDecryptor; }
    /// Holds the initial key until a login has sent another.
    static const Decryptor& SessionDecryptor() { return Instance().sessionDecryptor; }
    static void SetCryptKey(const QString& encodedKey) { Instance().sessionDecryptor.LoadKey(encodedKey); }

private:
    friend class SessionData;

    static Session& Instance();

    QString id;
    Decryptor defaultDecryptor;
    Decryptor sessionDecryptor;
    /// The JSON text of each value of `SessionData`.
    QHash<QString, QByteArray> database;
    bool enableStorage = true;
};

}  // namespace velmor
