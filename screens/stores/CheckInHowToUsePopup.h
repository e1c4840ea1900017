#pragma once

#include "framework/popup/PopupBase.h"

namespace velmor {

/// Explains check-ins and miles.
class CheckInHowToUsePopup : public PopupBase<CheckInHowToUsePopup> {};

}  // namespace velmor
