#pragma once

#include "model/RecordFormat.h"
#include "model/store/DatabaseModel.h"

namespace velmor {

/// The announcement of a questionnaire; one row.
struct TQuestionnaire : DatabaseModel<TQuestionnaire> {
    quint32 start_at = 0;
    quint32 end_at = 0;
    QString site_url;
    QString title;
    QString message;

    VELMOR_FIELDS(id, start_at, end_at, site_url, title, message)

    static std::optional<TQuestionnaire> Instance() { return GetFirst(); }

    /// By the phone's clock, both ends included.
    bool IsInValidityPeriod() const {
        const qint64 now = RecordFormat::PhoneUnixTime();
        return start_at <= now && now <= end_at;
    }
};

}  // namespace velmor
