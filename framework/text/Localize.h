#pragma once

#include "platform/core/Format.h"

namespace velmor {

/// The text of a key in the current language. An unknown key is a defect and answers itself.
QString Localize(const QString& key);

/// The text of a key with "{0}", "{1}", ... filled.
template <class... Arguments>
QString LocalizeFormat(const QString& key, const Arguments&... arguments) {
    return Format(Localize(key), arguments...);
}

}  // namespace velmor
