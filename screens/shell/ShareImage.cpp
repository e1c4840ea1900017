/*
 * Writes the picture to a file in the cache folder and hands its path to the share sheet; problems
 * end in a message box.
 */
#include "screens/shell/ShareImage.h"

#include "framework/popup/TextPopup.h"
#include "framework/text/Localize.h"
#include "framework/util/ImageUtil.h"
#include "platform/core/Clock.h"
#include "platform/device/Files.h"
#include "platform/device/Folders.h"
#include "platform/device/ShareSheet.h"
#include "screens/shell/VelmorSceneLoader.h"

namespace velmor {

void ShareImage(const QByteArray& bytes) {
    if (bytes.isEmpty()) {
        TextPopup::Alert(Localize("internal_error_occurred")).YES(&VelmorSceneLoader::ReloadScene);
        return;
    }

    Log::Info("share image...");
    // The extension follows the bytes: whatever is not PNG is named jpg. The stamp goes down to
    // the second, so two calls within one second get the same file name.
    const QString file = Format("{0}/{1}_{2}.{3}", Folders::Cache(), VelmorConfig::ShareImageFileName,
                                Clock::Now().toString("yyyyMMddHHmmss"), ImageUtil::IsPng(bytes) ? "png" : "jpg");
    Files::RemoveDrafts(Folders::Cache());
    // The share sheet receives only a path, so it opens only once the file has been written.
    if (Files::Write(file, bytes, Files::Durability::Cached))
        ShareSheet::Instance().Share(file);
    else
        TextPopup::Alert(Localize("internal_error_occurred"));
}

}  // namespace velmor
