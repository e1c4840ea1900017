#include "platform/codec/QrCodeEngine.h"

#include "platform/core/OpenedLibrary.h"

namespace velmor {

QrCodeEngine* QrCodeEngine::Get() {
    static QrCodeEngine* const engine = OpenedLibrary::Make<QrCodeEngine>("velmor-qrcode", "VelmorQrCodeEngine",
                                                                          "QR codes can be neither drawn nor read");
    return engine;
}

}  // namespace velmor
