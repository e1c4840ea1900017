/*
 * Finds pictures by uuid and relates them to the stored cars and car details, which must be loaded
 * for the answers to be complete.
 */
#include "model/records/TAlbum.h"

#include "model/records/TCar.h"
#include "model/records/TCarDetail.h"

namespace velmor {

std::optional<TAlbum> TAlbum::FindByUuid(const QString& uuid) {
    return FindBy(&TAlbum::uuid, uuid);
}

QString TAlbum::carName() const {
    return FieldOr(TCar::FindById(car_id), &TCar::name);
}

bool TAlbum::isSelectedGarageCar() const {
    // Without the first check, an empty address would match a car that has no details or no garage
    // image.
    return !img_url.isEmpty() && img_url == FieldOr(TCarDetail::FindById(car_id), &TCarDetail::basic_img_url);
}

qint64 TAlbum::TimeLimitDay() const {
    constexpr int DaysKept = 14;
    constexpr int SecondsPerDay = 24 * 3600;
    // Only full days count: after 36 hours the division gives 1, so 13 days are left.
    return DaysKept - (RecordFormat::PhoneUnixTime() - timestamp) / SecondsPerDay;
}

}  // namespace velmor
