#pragma once

#include <QStringList>

namespace velmor {

/// What is wrong with the layouts in front: a caption that is cut off, a text or control beyond the window's side, a
/// control that is too small to tap or has no accessible name.
QStringList AuditLayouts();

}  // namespace velmor
