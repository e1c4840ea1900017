/*
 * Saves the bytes under a time-stamped name and picks the message box from the result.
 */
#include "screens/shell/SaveToGallery.h"

#include "framework/popup/TextPopup.h"
#include "framework/text/Localize.h"
#include "platform/core/Clock.h"
#include "platform/device/Gallery.h"

namespace velmor {

void SaveToGallery(const QByteArray& bytes, const QString& fileName, GalleryTexts texts) {
    using enum Gallery::Result;
    const QString stamped = Format(fileName, Clock::Now().toString("yyyyMMddHHmmss"));
    // Empty input becomes `Failed` without a call to the gallery. A result that is neither `Saved`
    // nor `Failed` gets the photo permission message, under the same error title.
    const auto result = bytes.isEmpty() ? Failed : Gallery::Instance().Save(bytes, "VelmorCorvane", stamped);
    if (result == Saved)
        TextPopup::Alert(Localize(texts.savedMessage), Localize(texts.savedTitle));
    else
        TextPopup::Alert(Localize(result == Failed ? "error_occurred" : "photo_auth_message"),
                         Localize(texts.errorTitle));
}

}  // namespace velmor
