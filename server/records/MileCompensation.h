#pragma once

#include "platform/codec/Json.h"

namespace velmor {

enum class MileCompensationType { ChangeName, Continue, Fulltune, Create600Power, LicenseMaterial };

/// A reward for reaching a milestone.
struct MileCompensation {
    MileCompensationType type = MileCompensationType::ChangeName;
    /// The picture of the reward.
    QString file_name;
    /// The mile total at which it was earned.
    int complete_mile = 0;
    VELMOR_FIELDS(type, file_name, complete_mile)
};

}  // namespace velmor
