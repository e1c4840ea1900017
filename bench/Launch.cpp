// The app, started as main starts it, with a watcher that ends the process at the moment a row measures up to:
//
//     velmor-bench-launch frame|usable|rest --settings FILE
//
// "frame" ends when the first frame is on the screen and "usable" once the first page after the start screen is usable;
// the parent reads the CPU time and peak memory of the whole process. "rest" goes on to the top page, waits until it
// has settled, then counts the frames drawn and the CPU time spent while nobody touches it, and prints "FRAMES
// CPU_SECONDS WALL_SECONDS". "scenes" goes on to open every scene but the web views once, each until it is usable or
// has had its time, so that the parent reads the peak memory of the app alone over all of them.

#include <cstdio>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include "app/App.h"
#include "bench/Usable.h"
#include "framework/config/BaseConfig.h"
#include "framework/config/Settings.h"
#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "screens/shell/SceneController.h"

namespace velmor::bench {
namespace {

/// The pictures and map tiles of a page go on arriving for a few seconds after it has become usable.
constexpr int SettleMilliseconds = 5000;
constexpr int RestMilliseconds = 4000;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Counts the frames and the CPU time of one quiet stretch, prints them and ends the process.
void MeasureRest() {
    static int frames = 0;
    QObject::connect(&Screen::Instance().Window(), &QQuickWindow::frameSwapped, [] { ++frames; });
    static const double cpuBefore = CpuSeconds();
    static QElapsedTimer wall;
    wall.start();
    QTimer::singleShot(RestMilliseconds, [] {
        std::printf("%d %.6f %.6f\n", frames, CpuSeconds() - cpuBefore, static_cast<double>(wall.nsecsElapsed()) / 1e9);
        std::fflush(stdout);
        _exit(0);
    });
}

/// Opens each scene in turn, from the top page as the player would, and ends the process after the last.
class SceneWalker : public Component {
private:
    /// Scenes that wait for a tap or for data that nobody gives them are left after this long.
    static constexpr int MostFrames = 180;

    void Start() override {
        // The web views are left out, and so are the screens of the first start and of the login.
        for (const QString& name : Engine::Instance().SceneNames())
            if (!name.contains("Web") && name != BaseConfig::StartSceneName && name != "Login" &&
                name != "Introduction")
                scenes << name;
        OpenNext();
    }

    void LateUpdate() override {
        if (Engine::Instance().IsSceneChangePending()) return;
        if (++frames < MostFrames && !IsUsable(scenes.front())) return;
        scenes.pop_front();
        OpenNext();
    }

    void OpenNext() {
        if (scenes.isEmpty()) _exit(0);
        frames = 0;
        SceneController::SetSceneHistory({"Top"});
        Engine::Instance().LoadScene(scenes.front());
    }

    QStringList scenes;
    int frames = 0;
};

/// Ends the process in the first frame in which a page after the start screen is usable: for a returning player that
/// is the news, which the top page opens at launch. While resting, it goes back to the top page instead, and measures
/// that once it has settled; on a walk, it hands over to the `SceneWalker`.
class FirstPageWatcher : public Component {
public:
    static inline bool isResting = false;
    static inline bool isWalking = false;

private:
    void LateUpdate() override {
        const QString scene = Engine::Instance().ActiveSceneName();
        if (isDone || scene == BaseConfig::StartSceneName || !IsUsable(scene)) return;
        if (isWalking) {
            isDone = true;
            Engine::Instance().Persistent().Add<SceneWalker>();
            return;
        }
        if (!isResting) _exit(0);
        if (scene != "Top") {
            if (!hasGoneBack) Engine::Instance().PressBackKey();
            hasGoneBack = true;
            return;
        }
        isDone = true;
        QTimer::singleShot(SettleMilliseconds, &MeasureRest);
    }

    bool hasGoneBack = false;
    bool isDone = false;
};

}  // namespace
}  // namespace velmor::bench

int main(int argc, char** argv) {
    using namespace velmor;

    Application application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QStringList modes{"frame", "usable", "rest", "scenes"};
    if (arguments.size() != 4 || !modes.contains(arguments[1]) || arguments[2] != "--settings") {
        std::fputs("Usage: velmor-bench-launch frame|usable|rest|scenes --settings FILE\n", stderr);
        return 2;
    }
    Settings::Install(Settings::Load(arguments[3]));

    App::Assemble();
    if (arguments[1] == "frame") {
        QObject::connect(&Screen::Instance().Window(), &QQuickWindow::frameSwapped, [] { _exit(0); });
    } else {
        bench::FirstPageWatcher::isResting = arguments[1] == "rest";
        bench::FirstPageWatcher::isWalking = arguments[1] == "scenes";
        Engine::Instance().Persistent().Add<bench::FirstPageWatcher>();
    }
    App::Start();
    return application.Run();
}
