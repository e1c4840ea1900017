#include "platform/device/PositionSource.h"

#include <QCoreApplication>
#include <QLibrary>

#include "platform/core/Log.h"

namespace velmor {

std::unique_ptr<PositionSource> PositionSource::Open(int updateMilliseconds, Listener listener) {
    using Entry = PositionSource* (*)(int, PositionSource::Listener);
    // The library is the process's, like the system service it reaches, so it stays loaded across restarts of the app.
    static const Entry open = []() -> Entry {
        QLibrary library(QCoreApplication::applicationDirPath() + "/velmor-location");
        const auto entry = reinterpret_cast<Entry>(library.resolve("VelmorOpenPositionSource"));
        if (!entry) Log::Defect("The position is not at hand: {0}", library.errorString());
        return entry;
    }();
    return std::unique_ptr<PositionSource>(open ? open(updateMilliseconds, std::move(listener)) : nullptr);
}

}  // namespace velmor
