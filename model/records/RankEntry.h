#pragma once

#include "model/RecordFormat.h"
#include "platform/core/Format.h"

namespace velmor {

/// What the rows of every ranking have in common.
struct RankEntry {
    QString name;
    /// The prefecture's id.
    int registered_area = 0;
    int car_id = 0;
    int visual_model_id = 0;
    int default_color = 0;
    QString img_url;
    int date = 0;
    int level = 0;
    int rank = 0;
    QString title;
    int result = 0;
    bool is_my_car = false;
    QString store_id;

    QString GetImageUrl(int width) const { return RecordFormat::ImageUrl(img_url, width); }
    /// `result`, which counts millimetres, in metres of single precision: 1115 shows "1.12m".
    QString DistanceText() const { return Format("{0:F2}m", static_cast<float>(result) / 1000); }
    QDateTime LocalDateTime() const { return RecordFormat::LocalTime(date); }
};

}  // namespace velmor
