#pragma once

#include "platform/engine/Component.h"

namespace velmor {

/// The common base of views, adding nothing to a component.
class View : public Component {};

}  // namespace velmor
