/*
 * Turns the raw start and end times of a competition's two phases into date texts. The getters
 * share one helper, which converts to local time and applies the common date pattern.
 */
#include "model/master/MRankings.h"

#include "model/RecordFormat.h"

namespace velmor {
namespace {

QString DateText(quint32 time) {
    return RecordFormat::LocalTime(time).toString(FirstPlace::DateFormat());
}

}  // namespace

QString FirstPlace::DateFormat() {
    return RecordFormat::DatePattern();
}

QString FirstPlace::PrimaryStartTime() const {
    return DateText(primary_start_time);
}

QString FirstPlace::PrimaryEndTime() const {
    return DateText(primary_end_time);
}

QString FirstPlace::MainStartTime() const {
    return DateText(main_start_time);
}

QString FirstPlace::MainEndTime() const {
    return DateText(main_end_time);
}

}  // namespace velmor
