// The app, started as main starts it, with a watcher that ends the process at the moment a row measures up to:
//
//     velmor-bench-launch frame|usable|rest --settings FILE
//
// "frame" ends when the first frame is on the screen and "usable" once the first page after the start screen is usable;
// the parent reads the CPU time and peak memory of the whole process. "rest" goes on to the top page, waits until it
// has settled, then counts the frames drawn and the CPU time spent while nobody touches it, and prints "FRAMES
// CPU_SECONDS WALL_SECONDS".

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

/// Ends the process in the first frame in which a page after the start screen is usable: for a returning player that
/// is the news, which the top page opens at launch. While resting, it goes back to the top page instead, and measures
/// that once it has settled.
class FirstPageWatcher : public Component {
public:
    static inline bool isResting = false;

private:
    void LateUpdate() override {
        const QString scene = Engine::Instance().ActiveSceneName();
        if (isDone || scene == BaseConfig::StartSceneName || !IsUsable(scene)) return;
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
    const QStringList modes{"frame", "usable", "rest"};
    if (arguments.size() != 4 || !modes.contains(arguments[1]) || arguments[2] != "--settings") {
        std::fputs("Usage: velmor-bench-launch frame|usable|rest --settings FILE\n", stderr);
        return 2;
    }
    Settings::Install(Settings::Load(arguments[3]));

    App::Assemble();
    if (arguments[1] == "frame") {
        QObject::connect(&Screen::Instance().Window(), &QQuickWindow::frameSwapped, [] { _exit(0); });
    } else {
        bench::FirstPageWatcher::isResting = arguments[1] == "rest";
        Engine::Instance().Persistent().Add<bench::FirstPageWatcher>();
    }
    App::Start();
    return application.Run();
}
