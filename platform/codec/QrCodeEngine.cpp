#include "platform/codec/QrCodeEngine.h"

#include <QCoreApplication>
#include <QLibrary>

#include "platform/core/Log.h"

namespace velmor {

QrCodeEngine* QrCodeEngine::Get() {
    static QrCodeEngine* const engine = []() -> QrCodeEngine* {
        QLibrary library(QCoreApplication::applicationDirPath() + "/velmor-qrcode");
        const auto entry = reinterpret_cast<QrCodeEngine* (*)()>(library.resolve("VelmorQrCodeEngine"));
        if (entry) return entry();
        Log::Defect("QR codes can be neither drawn nor read: {0}", library.errorString());
        return nullptr;
    }();
    return engine;
}

}  // namespace velmor
