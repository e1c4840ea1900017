#pragma once

#include <QDateTime>

#include "model/RecordFormat.h"
#include "platform/codec/Json.h"

namespace velmor {

/// Someone who has played at a store.
struct Player {
    QString name;
    int region_id = 0;
    int car_id = 0;
    QString car_name;
    int visual_model_id = 0;
    int default_color = 0;
    QString img_url;
    quint32 last_played_at = 0;
    int level = 0;
    QString title;
    bool is_my_car = false;
    bool is_friend_car = false;
    VELMOR_FIELDS(name, region_id, car_id, car_name, visual_model_id, default_color, img_url, last_played_at, level,
                  title, is_my_car, is_friend_car)

    /// Empty without a picture; the width -1 asks for the original.
    QString GetImageUrl(int width) const { return RecordFormat::ImageUrl(img_url, width); }
    QDateTime LocalDateTime() const { return RecordFormat::LocalTime(last_played_at); }
};

}  // namespace velmor
