#pragma once

#include "server/ApiCommand.h"

namespace velmor {

struct LoginData {
    QString session_id;
    QString token;
    QString key;
    VELMOR_FIELDS(session_id, token, key)
};

/// Opens a session for an account. The session takes the answer's values; the caller finds them blank.
class LoginApi : public PlainApiBase<LoginData> {
public:
    explicit LoginApi(const QString& uniqueId);
};

}  // namespace velmor
