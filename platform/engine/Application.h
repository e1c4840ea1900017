#pragma once

#include <memory>

#include <QStringList>

class QGuiApplication;

namespace velmor {

/// The process: Qt, the shipped resources and the real-time frame loop. `main` makes one and keeps it to the end.
class Application {
public:
    enum class Display { Desktop, OffScreen };

    Application(int& argc, char** argv, Display display = Display::Desktop);
    ~Application();

    /// Opens a phone-shaped window and steps the engine until the window closes or the app quits.
    int Run();

    /// Ends the app after the running code has returned.
    static void Quit();
    static bool IsQuitting();

    /// Destroys every component and all app-wide state, as the end of the process does.
    static void Reset();

private:
    std::unique_ptr<QGuiApplication> qt;
};

}  // namespace velmor
