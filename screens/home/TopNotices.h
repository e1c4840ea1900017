#pragma once

#include "platform/engine/Routine.h"

/// What the top page has to tell or ask once it has loaded.
namespace velmor::TopNotices {

/// Shows the notices that are due, one after the other: play visibility, the questionnaire, tournament news and new
/// scratch cards. None takes the place of another pop-up, and none is shown while the page is being left.
Routine ShowAll();

}  // namespace velmor::TopNotices
