/*
 * Treats a track as owned when its master row marks it as default or a purchase with the same id
 * is stored.
 */
#include "model/records/TPurchasedBgm.h"

#include "model/master/MBgm.h"

namespace velmor {

bool TPurchasedBgm::haveBgm(quint64 bgmId) {
    return FieldOr(MBgm::FindById(bgmId), &MBgm::is_default) || FindById(bgmId).has_value();
}

}  // namespace velmor
