#pragma once

#include "platform/codec/Json.h"
#include "platform/core/Format.h"

namespace velmor {

/// An arcade store near the phone.
struct StoresInfo {
    QString id;
    QString name;
    float distance = 0;
    float latitude = 0;
    float longitude = 0;
    QString address;
    bool is_checkedin = false;
    int excitement = 0;
    /// What a check-in here earns.
    int mile = 0;
    bool is_eventing = false;
    bool is_welcoming_invitation = false;
    bool is_increasing_mile = false;
    bool is_checkin_target = false;
    VELMOR_FIELDS(id, name, distance, latitude, longitude, address, is_checkedin, excitement, mile, is_eventing,
                  is_welcoming_invitation, is_increasing_mile, is_checkin_target)

    QString DistanceShortDisplay() const { return distance > 999 ? "999" : Format("{0:F1}", distance); }
};

}  // namespace velmor
