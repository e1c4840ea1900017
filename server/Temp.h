#pragma once

#include <QString>

#include "platform/core/AppWide.h"

namespace velmor {

/// The one-time token that the next update command spends. A login sets it and every update's answer replaces it.
class Temp {
public:
    static QString Token() { return AppWide<Temp>().token; }
    static void SetToken(const QString& token) { AppWide<Temp>().token = token; }

private:
    QString token;
};

}  // namespace velmor
