#pragma once

#include "framework/popup/PopupBase.h"

namespace velmor {

/// Lists the characters that a car's name may hold.
class UseCharactorTextPopup : public PopupBase<UseCharactorTextPopup> {};

}  // namespace velmor
