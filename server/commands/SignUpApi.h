#pragma once

#include "server/ApiCommand.h"

namespace velmor {

struct SignUpData {
    QString session_id;
    /// The login credential from now on.
    QString unique_id;
    QString token;
    QString key;
    QString inquiry_code;
    QString ktid;
    VELMOR_FIELDS(session_id, unique_id, token, key, inquiry_code, ktid)
};

/// Makes a new account and opens its session. The player's local state and preferences start afresh.
class SignUpApi : public PlainApiBase<SignUpData> {
public:
    SignUpApi(const QString& name, const QString& nonce, const QString& signature);

    /// What proves to the server that the nonce reached this app.
    static QString Signature(const QString& nonce);
};

}  // namespace velmor
