/*
 * Reads the settings file named on the command line, then assembles and runs the app; bad usage
 * returns 2, a settings error 1.
 */
#include <cstdio>

#include <QCoreApplication>

#include "app/App.h"
#include "framework/config/Settings.h"
#include "platform/engine/Application.h"

int main(int argc, char** argv) {
    using namespace velmor;

    // Built first, because `QCoreApplication::arguments()` needs the application object to exist.
    Application application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3 || arguments[1] != "--settings") {
        std::fputs("Usage: velmor --settings FILE\n", stderr);
        return 2;
    }

    try {
        Settings::Install(Settings::Load(arguments[2]));
    } catch (const SettingsError& error) {
        std::fprintf(stderr, "Velmor cannot start: %s\n", error.what());
        return 1;
    }

    App::Assemble();
    App::Start();
    return application.Run();
}
