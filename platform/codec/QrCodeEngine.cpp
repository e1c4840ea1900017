#include "platform/codec/QrCodeEngine.h"

#include "platform/core/OpenedLibrary.h"

namespace velmor {

QrCodeEngine* QrCodeEngine::Get() {
    static QrCodeEngine* const engine = [] {
        const auto entry = reinterpret_cast<QrCodeEngine* (*)()>(
            OpenedLibrary::Resolve("velmor-qrcode", "VelmorQrCodeEngine", "QR codes can be neither drawn nor read"));
        return entry ? entry() : nullptr;
    }();
    return engine;
}

}  // namespace velmor
