#include "bench/SceneRows.h"

#include <chrono>
#include <cstdio>
#include <fstream>

#include <QQuickItem>
#include <QQuickWindow>

#include <time.h>
#include <unistd.h>

#include "bench/Statistics.h"
#include "bench/Usable.h"
#include "platform/engine/Screen.h"
#include "tests/support/Driver.h"

namespace velmor::bench {
namespace {

constexpr double FrameMilliseconds = 1000.0 / 60;
constexpr int MaxFramesToOpen = 600;
/// The buttons of the top page that open a scene of what the phone has stored.
const QStringList TopButtons{"garageButton", "myPageButton",  "ticketButton", "friendButton", "menuButton",
                             "rankButton",   "scratchButton", "newsButton",   "mileButton"};
/// Scenes to go round, each with what it shows stored.
const QStringList Round{"Garage", "MyPage", "TicketBox", "Friend", "Menu", "RankingSelect", "Scratch", "Mile", "Top"};
/// Each scene is opened once, then this many times again, and its figure is the median of those openings: a single
/// opening takes the machine's speed of that moment, which moves by half from one minute to the next.
constexpr int OpeningsAgain = 5;
constexpr int MoreSceneChanges = 500;
constexpr int RankingRows = 200;
/// A brisk flick, in window pixels a frame.
constexpr double ScrollPerFrame = 60;

double ThreadCpuMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

double WallMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ResidentMebibytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Counts what the window draws.
class FrameCounter {
public:
    FrameCounter() {
        connection = QObject::connect(&Screen::Instance().Window(), &QQuickWindow::frameSwapped, [this] { ++count; });
    }
    ~FrameCounter() { QObject::disconnect(connection); }
    int Count() const { return count; }

private:
    QMetaObject::Connection connection;
    int count = 0;
};

/// One frame of the app, then the drawing that it asked for.
void StepAndDraw(Driver& app) {
    app.Step();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

/// How long a tap on the top page takes to give a usable scene, in frames: each frame lasts as long as its work, and
/// at least as long as the screen shows it.
double FramesToOpen(Driver& app, const QString& button, QString& opened) {
    double frames = 0;
    double start = WallMilliseconds();
    app.TapNow(button);
    for (int frame = 0; frame < MaxFramesToOpen; ++frame) {
        StepAndDraw(app);
        const double end = WallMilliseconds();
        frames += std::max(1.0, (end - start) / FrameMilliseconds);
        start = end;
        opened = app.Scene();
        if (opened != "Top" && IsUsable(opened)) return frames;
    }
    throw std::runtime_error(button.toStdString() + " opened nothing usable");
}

std::vector<Row> ScenesOpenedAgain() {
    Driver app;
    app.Open("Top");
    app.DrawFrames(true);
    std::vector<double> frames;
    for (const QString& button : TopButtons) {
        QString scene;
        std::vector<double> again;
        for (int visit = 0; visit <= OpeningsAgain; ++visit) {
            app.Open("Top");
            const double taken = FramesToOpen(app, button, scene);
            app.Settle();
            if (visit > 0) again.push_back(taken);
        }
        frames.push_back(Median(again));
        std::fprintf(stderr, "%s opened again: %.2f frames (median of %d)\n", qUtf8Printable(scene), frames.back(),
                     OpeningsAgain);
    }
    const double median = Median(frames);
    const double worst = *std::ranges::max_element(frames);
    return {
        {.name = "Opening a scene again, median",
         .figure = median * FrameMilliseconds,
         .floor = FrameMilliseconds,
         .unit = "ms",
         .budget = 1},
        {.name = "Opening a scene again, worst",
         .figure = worst * FrameMilliseconds,
         .floor = FrameMilliseconds,
         .unit = "ms",
         .budget = 3},
    };
}

QQuickItem& FlickableOf(QQuickItem* item) {
    for (; item; item = item->parentItem())
        if (item->inherits("QQuickFlickable")) return *item;
    throw std::runtime_error("the ranking does not scroll");
}

Row Scrolling() {
    Driver app;
    app.Open("RankingSelect");
    app.Tap("taButton");
    app.Tap("zoneButton");
    // Ranks 201 to 400.
    app.Tap("rows/2");
    if (app.RowCount("rows") != RankingRows) throw std::runtime_error("the ranking does not have 200 rows");

    QQuickItem& list = FlickableOf(app.Find("rows").Item());
    app.DrawFrames(true);
    // Lays the rows out, as the first frame on the phone would.
    (void)app.Capture();
    const double end = list.property("contentHeight").toDouble() - list.height();
    std::vector<double> positions;
    for (double y = ScrollPerFrame; y < end; y += ScrollPerFrame) positions.push_back(y);
    for (double y = end; y > 0; y -= ScrollPerFrame) positions.push_back(y);

    const FrameCounter drawn;
    std::vector<double> times;
    for (const double y : positions) {
        const double start = ThreadCpuMilliseconds();
        list.setProperty("contentY", y);
        StepAndDraw(app);
        times.push_back(ThreadCpuMilliseconds() - start);
    }
    if (drawn.Count() < static_cast<int>(positions.size()))
        throw std::runtime_error("the ranking was not drawn in every frame");
    return {.name = "Scrolling a 200-row ranking, 99th percentile",
            .figure = Percentile(times, 0.99),
            .floor = FrameMilliseconds,
            .unit = "ms",
            .budget = 0.5};
}

Row ManySceneChanges() {
    Driver app;
    const auto goRound = [&] {
        for (const QString& scene : Round) {
            app.Open(scene);
            (void)app.Capture();
        }
    };
    goRound();
    const double before = ResidentMebibytes();
    for (int changes = 0; changes < MoreSceneChanges; changes += static_cast<int>(Round.size())) goRound();
    return {.name = "Memory after 500 more scene changes",
            .figure = ResidentMebibytes(),
            .floor = before,
            .unit = "MiB",
            .budget = 1.05};
}

}  // namespace

std::vector<Row> SceneRows() {
    // The window draws as soon as it is asked to, rather than a few milliseconds later, so that a frame and its
    // drawing are measured together. Qt reads this when a window first asks to be drawn.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    std::vector<Row> rows = ScenesOpenedAgain();
    rows.push_back(Scrolling());
    rows.push_back(ManySceneChanges());
    return rows;
}

}  // namespace velmor::bench
