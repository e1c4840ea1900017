/*
 * Gives the installed settings the form their users need: addresses with a settled ending, and
 * keys and IVs as raw bytes instead of hexadecimal text. Each call reads the settings afresh, so
 * Settings::Install has to come first.
 */
#include "framework/config/BaseConfig.h"

#include "framework/config/Settings.h"
#include "framework/util/UrlUtil.h"

namespace velmor {
namespace {

QByteArray FromHex(const QString& digits) {
    // Two digits make one byte, so the 32 digits that Settings::Validate demands give 16 bytes.
    return QByteArray::fromHex(digits.toLatin1());
}

bool AcceptsEncoding(const char* encoding) {
    // The switches follow the header that is sent: with "lz4,encrypt" both are on, and removing a
    // word there turns its switch off.
    const auto header = BaseConfig::FixedRequestHeaders.find("X-Accept-Encoding");
    return header != BaseConfig::FixedRequestHeaders.end() && header->second.contains(encoding);
}

}  // namespace

BaseConfig::EnvironmentType BaseConfig::Environment() {
    const QString& name = Settings::Current().environment;
    if (name == u"Development") return EnvironmentType::Development;
    // Any other name, an empty one included, counts as production.
    return name == u"Test" ? EnvironmentType::Test : EnvironmentType::Production;
}

QString BaseConfig::ApiServer() {
    const QString& address = Settings::Current().apiServer;
    // "/api/" and "/api" both come out as "/api", which VelmorConfig::AppServer relies on when it
    // cuts that ending off.
    return address.endsWith('/') ? address.chopped(1) : address;
}

QString BaseConfig::AssetServerBase() {
    return UrlUtil::Below(Settings::Current().assetServer);
}

QString BaseConfig::ImageServerBase() {
    return UrlUtil::Below(Settings::Current().imageServer);
}

QByteArray BaseConfig::InitialKey() {
    return FromHex(Settings::Current().initialKey);
}

QByteArray BaseConfig::InitialIV() {
    return FromHex(Settings::Current().initialIV);
}

QByteArray BaseConfig::FileKey() {
    return FromHex(Settings::Current().fileKey);
}

QByteArray BaseConfig::FileIV() {
    return FromHex(Settings::Current().fileIV);
}

QString BaseConfig::SavePassword() {
    return Settings::Current().savePassword;
}

bool BaseConfig::EnableApiEncryption() {
    return AcceptsEncoding("encrypt");
}

bool BaseConfig::EnableApiCompression() {
    return AcceptsEncoding("lz4");
}

}  // namespace velmor
