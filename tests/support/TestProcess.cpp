#include "tests/support/TestProcess.h"

#include <QCoreApplication>

#include "platform/core/Resources.h"

namespace velmor {

TestProcess::TestProcess(int& argc, char** argv, Application::Display display) {
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(folder, home.path().toUtf8());
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-background-networking --disable-gpu");
    application.emplace(argc, argv, display);
    // Compiled layouts are kept beside the build, where no other build's can be mistaken for them.
    const QString cache = Resources::CompiledLayoutsFolder(QCoreApplication::applicationDirPath() + "/../qml-cache");
    qputenv("QML_DISK_CACHE_PATH", cache.toUtf8());
}

}  // namespace velmor
