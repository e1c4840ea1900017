/*
 * Opens a mailto link with an escaped subject and body.
 */
#include "framework/util/Mail.h"

#include "framework/util/UrlUtil.h"
#include "platform/core/Format.h"
#include "platform/device/Opener.h"

namespace velmor {

void Mail::Open(const QString& mailTo, const QString& subject, const QString& body) {
    // Escaping turns the "%0D%0A" of `NewLine` into "%250D%250A"; the replacement restores it.
    const QString escapedBody = UrlUtil::Escape(body).replace(UrlUtil::Escape(NewLine), NewLine);
    Opener::Instance().Open(
        Format("mailto:?to={0}&subject={1}&body={2}", mailTo, UrlUtil::Escape(subject), escapedBody));
}

}  // namespace velmor
