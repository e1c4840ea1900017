#pragma once

#include "model/ServerTime.h"
#include "platform/core/AppWide.h"

namespace velmor {

/// Notices that the server's date has moved on since it was last noted.
class DateChange {
public:
    static void UpdateDateForDateChangeCheck() {
        if (ServerTime::IsReady()) AppWide<DateChange>().dateForDateChangeCheck = ServerTime::Now().date();
    }

    static bool IsDateChanged() {
        const QDate noted = AppWide<DateChange>().dateForDateChangeCheck;
        return noted.isValid() && noted != ServerTime::Now().date();
    }

private:
    QDate dateForDateChangeCheck;
};

}  // namespace velmor
