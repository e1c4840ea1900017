#pragma once

#include "framework/config/BaseConfig.h"
#include "platform/engine/Component.h"

namespace velmor {

/// A part of a layout that production builds do not show.
class DestroyInProduction : public Component {
    void Awake() override {
        if (BaseConfig::IsProduction()) Destroy();
    }
};

}  // namespace velmor
