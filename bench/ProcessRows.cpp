#include "bench/ProcessRows.h"

#include <stdexcept>

#include <QTextStream>

#include "bench/Child.h"
#include "platform/device/Files.h"
#include "tests/support/SettledPlayer.h"

namespace velmor::bench {
namespace {

/// Each launch takes 30 to 200 ms of CPU and moves by a fifth from one run to the next, its floor as much, so that a
/// median of a few runs is a draw: the medians of this many runs in turn take the typical one.
constexpr int Runs = 21;
constexpr double Milliseconds = 1000;

/// A returning player's phone, whose stand-in answers from this process so that its work is not the app's.
class ReturningPhone {
public:
    ReturningPhone() {
        BecomeSettledPlayer(rig, Rig::Preset::Veteran);
        // What the app keeps is on the disk, as after the player closed it.
        rig.Restart();
        standin::Json settings = rig.server.AppSettings();
        settings["dataFolder"] = rig.Path("data").toStdString();
        settings["cacheFolder"] = rig.Path("cache").toStdString();
        settings["picturesFolder"] = rig.Path("pictures").toStdString();
        if (!Files::Write(SettingsFile(), QByteArray::fromStdString(settings.dump())))
            throw std::runtime_error("cannot write the launch settings");
    }

    /// `velmor-bench-launch` in `mode` on this phone.
    QStringList Arguments(const QString& mode) const { return {mode, "--settings", SettingsFile()}; }

private:
    QString SettingsFile() const { return rig.Path("settings.json"); }

    Rig rig;
};

}  // namespace

std::vector<Row> ProcessRows() {
    // A child counts as its own the memory that the bench held when it started the child, and the phone's stand-in
    // makes the bench larger than a bare window: the floor of memory is read before the phone exists.
    const double bareMebibytes = MediansInTurn(Runs, {{"velmor-bench-bare"}}).front().peakMebibytes;
    const ReturningPhone phone;
    const std::vector<ChildCost> medians = MediansInTurn(Runs, {{"velmor-bench-bare"},
                                                                {"velmor-bench-launch", phone.Arguments("frame")},
                                                                {"velmor-bench-launch", phone.Arguments("usable")}});
    const ChildCost& bare = medians[0];
    const ChildCost& firstFrame = medians[1];
    const ChildCost& firstPage = medians[2];

    int frames = 0;
    double cpuSeconds = 0;
    double wallSeconds = 0;
    QTextStream(RunChild("velmor-bench-launch", phone.Arguments("rest")).output) >> frames >> cpuSeconds >> wallSeconds;
    if (wallSeconds <= 0) throw std::runtime_error("the top page at rest was not measured");

    // Every scene in a process of the app's own: the tour's test process would count the stand-in and the tests too.
    const ChildCost everyScene = RunChild("velmor-bench-launch", phone.Arguments("scenes"));

    return {
        {.name = "Launch to first frame, CPU",
         .figure = firstFrame.cpuSeconds * Milliseconds,
         .floor = bare.cpuSeconds * Milliseconds,
         .unit = "ms",
         .budget = 1.75},
        {.name = "Launch to a returning player's first usable page, CPU",
         .figure = firstPage.cpuSeconds * Milliseconds,
         .floor = bare.cpuSeconds * Milliseconds,
         .unit = "ms",
         .budget = 4},
        {.name = "Peak memory over every scene, no web view",
         .figure = everyScene.peakMebibytes,
         .floor = bareMebibytes,
         .unit = "MiB",
         .budget = 2.5},
        {.name = "Top page at rest, frames drawn in 4 s",
         .figure = static_cast<double>(frames),
         .floor = 1,
         .unit = "",
         .budget = 0},
        {.name = "Top page at rest, share of a core",
         .figure = cpuSeconds / wallSeconds * 100,
         .floor = 100,
         .unit = "%",
         .budget = 0.02},
    };
}

}  // namespace velmor::bench
