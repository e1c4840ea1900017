#pragma once

#include "model/store/DatabaseModel.h"

namespace velmor {

/// A mile event.
struct MCompensation : DatabaseModel<MCompensation> {
    QString img_url;
    QString description;
    int mile = 0;
    int start_time = 0;
    int end_time = 0;

    VELMOR_FIELDS(id, img_url, description, mile, start_time, end_time)

    /// The earliest event that was running at the time of the server's last answer.
    static std::optional<MCompensation> GetCurrentEvent();
};

}  // namespace velmor
