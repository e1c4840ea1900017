/*
 * Checks an address by its scheme before handing it to the desktop, and logs a refusal or a failed
 * launch without quoting the address.
 */
#include "platform/device/Opener.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/core/Log.h"

namespace velmor {
namespace {

class DesktopOpener : public Opener {
    bool Launch(const QString& address) override { return QDesktopServices::openUrl(QUrl(address)); }
};

bool IsAllowed(const QUrl& url) {
    const bool isWebPage = (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
    return url.isValid() && (isWebPage || url.scheme() == "mailto");
}

}  // namespace

std::unique_ptr<Opener> Opener::MakeDesktop() {
    return std::make_unique<DesktopOpener>();
}

bool Opener::Open(const QString& address) {
    if (!IsAllowed(QUrl(address))) {
        Log::Warning("Refused to open an address that is neither a web page nor a mail");
        return false;
    }
    if (Launch(address)) return true;
    Log::Warning("No application opened the address");
    return false;
}

}  // namespace velmor
