/*
 * Passes a key to the LayoutTexts from AppWide, answering an empty one itself.
 */
#include "platform/ui/Texts.h"

#include "platform/core/AppWide.h"
#include "platform/engine/LayoutTexts.h"

namespace velmor {

QString Texts::get(const QString& key) const {
    return key.isEmpty() ? QString() : AppWide<LayoutTexts>().lookUp(key);
}

}  // namespace velmor
