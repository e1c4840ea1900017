#include "platform/device/DeviceInfo.h"

#include <QMessageAuthenticationCode>
#include <QSysInfo>
#include <QVersionNumber>

namespace velmor {
namespace {

/// The machine's own id is confidential, so what leaves it is a digest that no other app shares.
QString UniqueIdForThisApp() {
    QByteArray machine = QSysInfo::machineUniqueId();
    if (machine.isEmpty()) machine = QSysInfo::machineHostName().toUtf8();
    const QByteArray digest = QMessageAuthenticationCode::hash("Velmor", machine, QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.left(16).toHex());
}

}  // namespace

std::unique_ptr<DeviceInfo> DeviceInfo::MakeDesktop() {
    auto info = std::make_unique<DeviceInfo>();
    info->uniqueId = UniqueIdForThisApp();
    info->model = "PC (" + QSysInfo::currentCpuArchitecture() + ')';
    info->operatingSystem = QSysInfo::prettyProductName();
    info->type = DeviceType::Desktop;

    info->versionName = VELMOR_VERSION;
    const auto version = QVersionNumber::fromString(info->versionName);
    info->versionCode = version.majorVersion() * 10'000 + version.minorVersion() * 100 + version.microVersion();
    return info;
}

}  // namespace velmor
