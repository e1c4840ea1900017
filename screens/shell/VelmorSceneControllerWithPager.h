#pragma once

#include "screens/shell/Paged.h"
#include "screens/shell/VelmorSceneController.h"

namespace velmor {

/// Base of the controller `T` of a scene that shows a list one page at a time.
template <class T>
using VelmorSceneControllerWithPager = SingletonBehavior<T, Paged<VelmorSceneControllerBase>>;

}  // namespace velmor
