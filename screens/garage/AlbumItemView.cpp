/*
 * Fills an album cell with its thumbnail, date and remaining time.
 */
#include "screens/garage/AlbumItemView.h"

#include "framework/text/Localize.h"
#include "framework/util/DateTimeExtension.h"

namespace velmor {

void AlbumItemView::Initialize(const TAlbum& album) {
    constexpr int ThumbnailWidth = 336;
    image.Load(album.GetImageUrl(ThumbnailWidth));
    dateTextField.SetText(DateTimeExtension::ToPrettyDateTimeString(album.LocalDateTime()));

    // A value of 3 shows the label and the days left, 0 shows the last-day text without the label
    // and marks the cell urgent, and -1 shows it as expired.
    const qint64 daysLeft = album.TimeLimitDay();
    expire.SetActive(daysLeft < 0);
    timeLimitLabel.SetActive(daysLeft > 0);
    if (daysLeft > 0) timeLimitTextField.SetText(LocalizeFormat("album_remaining_day", daysLeft));
    if (daysLeft == 0) {
        timeLimitTextField.SetText(Localize("until_today"));
        Root().Set("urgent", true);
    }
}

}  // namespace velmor
