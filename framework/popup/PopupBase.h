#pragma once

#include "framework/overlay/CanvasSingleton.h"
#include "framework/popup/PopupManager.h"

namespace velmor {

/// Base of a pop-up class `T`, reached through `T::Instance()`. Its layout is usually a `PopupFrame`.
template <class T>
using PopupBase = CanvasSingleton<T, PopupManager>;

}  // namespace velmor
