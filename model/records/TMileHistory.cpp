/*
 * Sorts the mile entries by descending date before cutting them to the configured limit, so the
 * oldest drop out, and formats dates as local time.
 */
#include "model/records/TMileHistory.h"

#include "framework/config/VelmorConfig.h"
#include "model/RecordFormat.h"

namespace velmor {

OptionalList<TMileHistory> TMileHistory::GetMileHistorySortByDate() {
    return Take(OrderByDescending(GetAll(), &TMileHistory::date), VelmorConfig::MaxNumberOfHistory);
}

QString TMileHistory::LocalDateTime() const {
    return RecordFormat::LocalTime(date).toString("yyyy/MM/dd HH:mm");
}

}  // namespace velmor
