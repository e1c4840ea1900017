/*
 * Shares a file by opening it in the desktop's application; a failure is only logged, since Share
 * gives nothing back.
 */
#include "platform/device/ShareSheet.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/core/Log.h"

namespace velmor {
namespace {

class DesktopShareSheet : public ShareSheet {
    void Share(const QString& file) override {
        // fromLocalFile keeps a '#' or '%' as part of the file name, which parsing the path as an
        // address would misread.
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file))) Log::Warning("No application opened {0}", file);
    }
};

}  // namespace

std::unique_ptr<ShareSheet> ShareSheet::MakeDesktop() {
    return std::make_unique<DesktopShareSheet>();
}

}  // namespace velmor
