#pragma once

#include <atomic>
#include <functional>
#include <vector>

#include <QDateTime>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include "platform/core/Log.h"
#include "tests/support/FakeDevices.h"
#include "tests/support/Printers.h"

namespace velmor {

/// One phone for one test: an empty folder, fresh app-wide state, a captured log, and a clock that moves only when
/// frames are stepped. The phone is in Japan's time zone. A defect in the log fails the test unless it was expected.
class Sandbox {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    Sandbox();
    virtual ~Sandbox();

    /// A path inside the test's own folder.
    QString Path(const QString& name = {}) const { return folder.filePath(name); }

    /// Forgets everything in memory, as quitting and starting the app does; files and the wall clock stay.
    void Restart();

    /// Steps frames. Before each, real time passes until outside work (a transfer, a page load) has ended.
    void Step(int frames = 1);
    /// Steps that much frame time.
    void Wait(double seconds);
    /// Steps until `condition` holds; false when it still does not after `seconds` of frame time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 30);

    /// The wall clock; safe to read from any thread.
    QDateTime Now() const { return QDateTime::fromMSecsSinceEpoch(now, Qt::UTC); }
    void SetNow(const QDateTime& time) { now = time.toMSecsSinceEpoch(); }

    /// Every line logged so far.
    const QStringList& LogLines() const { return log; }
    bool Logged(const QString& part) const { return !log.filter(part).isEmpty(); }
    /// Whether a defect containing `part` was logged; those that were no longer fail the test.
    [[nodiscard]] bool TakeDefect(const QString& part);
    bool HasDefects() const { return !defects.isEmpty(); }

    /// Installed in place of the desktop's, so that no test opens a browser or writes to the real gallery.
    FakeDevices devices;

    /// How many pieces of outside work will not end by themselves, such as requests that a server is holding back.
    std::function<int()> stalledWork = [] { return 0; };
    /// Runs after every restart, to set up what a fresh process would get from `main`.
    std::function<void()> onRestart;
    /// Runs after every frame.
    std::function<void()> afterFrame;
    /// Runs for every line as it is logged.
    std::function<void(const QString&)> onLogged;

private:
    class AnimationClock;

    void InstallClock();
    void AwaitOutsideWork() const;

    QTemporaryDir folder;
    std::atomic<qint64> now = QDateTime::currentSecsSinceEpoch() * 1000;
    std::unique_ptr<AnimationClock> animationClock;
    QStringList log;
    QStringList defects;
};

}  // namespace velmor
