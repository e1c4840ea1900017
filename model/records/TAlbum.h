#pragma once

#include "model/RecordFormat.h"
#include "model/store/DatabaseModel.h"

namespace velmor {

/// A picture of one of the player's cars that the server keeps.
struct TAlbum : DatabaseModel<TAlbum> {
    int car_id = 0;
    quint32 timestamp = 0;
    QString img_url;
    int visual_model_id = 0;
    int default_color = 0;
    QString uuid;

    VELMOR_FIELDS(id, car_id, timestamp, img_url, visual_model_id, default_color, uuid)

    static std::optional<TAlbum> FindByUuid(const QString& uuid);

    QString GetImageUrl(int width) const { return RecordFormat::ImageUrl(img_url, width); }
    QDateTime LocalDateTime() const { return RecordFormat::LocalTime(timestamp); }
    /// Empty when the car is not in the stored garage.
    QString carName() const;
    /// Whether it is its car's garage image, as far as the stored details tell.
    bool isSelectedGarageCar() const;
    /// The days left until the server drops it; negative once they have passed.
    qint64 TimeLimitDay() const;
};

}  // namespace velmor
