/*
 * Forwards to the shared table, which loads itself when first needed.
 */
#include "framework/text/Localize.h"

#include "framework/text/Localization.h"

namespace velmor {

QString Localize(const QString& key) {
    return Localization::Get(key);
}

}  // namespace velmor
