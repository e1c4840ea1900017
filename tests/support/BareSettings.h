#pragma once

#include <QDir>

#include "framework/config/Settings.h"
#include "platform/core/AppWide.h"

namespace velmor {

/// Keys, and the app's folders inside `folder`: all that storing and decoding need, for programs without a sandbox.
inline Settings MakeBareSettings(const QDir& folder) {
    Settings settings;
    settings.environment = "Development";
    settings.language = "English";
    settings.initialKey = QString("01").repeated(16);
    settings.initialIV = QString("02").repeated(16);
    settings.fileKey = QString("04").repeated(16);
    settings.fileIV = QString("05").repeated(16);
    settings.savePassword = "test_password016";
    settings.dataFolder = folder.filePath("data");
    settings.cacheFolder = folder.filePath("cache");
    settings.picturesFolder = folder.filePath("pictures");
    return settings;
}

/// Forgets everything in memory but the settings, in a program that shows no scene.
inline void RestartWithSameSettings() {
    Settings settings = Settings::Current();
    ResetAppWide();
    Settings::Install(std::move(settings));
}

}  // namespace velmor
