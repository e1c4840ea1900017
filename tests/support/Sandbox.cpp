/*
 * Drives the app frame by frame, with the wall clock, the animations and the engine all moved by
 * the same frame length. `Step` first lets outside work end in real time, then advances these
 * three in that order and calls `afterFrame`; the other waiting methods build on it. The log sink
 * gathers lines and defects, and the destructor turns the remaining defects into test failures.
 */
#include "tests/support/Sandbox.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimeZone>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PendingWork.h"

namespace velmor {
namespace {

constexpr int JapanOffsetSeconds = 9 * 3600;
constexpr std::chrono::seconds OutsideWorkLimit{60};
constexpr qsizetype LogLinesShownOnFailure = 30;

}  // namespace

/// Runs the layouts' own animations (flicks, spinners) on frame time.
class Sandbox::AnimationClock : public QAnimationDriver {
public:
    void Advance(double seconds) {
        if (!isRunning()) return;
        milliseconds += seconds * 1000;
        advance();
    }
    // Rounds only on reading, so no fraction is lost: successive frames read 17, 33 and 50.
    qint64 elapsed() const override { return qRound64(milliseconds); }

protected:
    void start() override {
        milliseconds = 0;
        QAnimationDriver::start();
    }

private:
    double milliseconds = 0;
};

Sandbox::Sandbox() : animationClock(std::make_unique<AnimationClock>()) {
    Application::Reset();
    Log::SetSink([this, echo = qEnvironmentVariableIsSet("VELMOR_LOG")](Log::Level level, const QString& message) {
        log << message;
        if (onLogged) onLogged(message);
        if (level == Log::Level::Defect && !defects.contains(message)) defects << message;
        if (echo) std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    });
    animationClock->install();
    InstallClock();
    devices.Install();
}

Sandbox::~Sandbox() {
    // The sink is still set during the reset, so a defect logged there counts too. It must go
    // afterwards, as it holds `this`.
    Application::Reset();
    Log::SetSink({});
    for (const auto& defect : defects) ADD_FAILURE() << "Defect: " << defect.toStdString();
    // A test left by an exception may not be marked as failed yet while the stack unwinds.
    if (testing::Test::HasFailure() || std::uncaught_exceptions() > 0) {
        const QStringList last = log.mid(std::max<qsizetype>(0, log.size() - LogLinesShownOnFailure));
        std::fprintf(stderr, "The log ended with:\n  %s\n", qUtf8Printable(last.join("\n  ")));
    }
}

void Sandbox::Restart() {
    Application::Reset();
    InstallClock();
    devices.Install();
    if (onRestart) onRestart();
}

void Sandbox::InstallClock() {
    Clock::SetWallClock([this] { return Now(); });
    Clock::SetTimeZone(QTimeZone(JapanOffsetSeconds));
    // Random numbers start over from the same seed after a restart as well.
    Random::Seed(1);
}

void Sandbox::AwaitOutsideWork() const {
    QCoreApplication::processEvents();
    // Work that is known to be stalled is not waited for; the limit is in real time.
    for (const QDeadlineTimer limit(OutsideWorkLimit); PendingWork::Count() > stalledWork();) {
        if (limit.hasExpired()) throw std::runtime_error("A transfer or page load never ended");
        QThread::usleep(200);
        QCoreApplication::processEvents();
    }
    // `processEvents()` alone does not carry out pending `deleteLater()` calls.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Sandbox::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        AwaitOutsideWork();
        const double before = Clock::Time();
        // Taking the difference of rounded totals avoids drift: from zero, three frames add 17, 16
        // and 17 ms, which makes 50, where rounding each frame would make 51.
        now += qRound64((before + FrameSeconds) * 1000) - qRound64(before * 1000);
        animationClock->Advance(FrameSeconds);
        Engine::Instance().Step(FrameSeconds);
        if (afterFrame) afterFrame();
    }
}

void Sandbox::Wait(double seconds) {
    // Rounds up to whole frames, so 0.01 seconds still steps one.
    Step(static_cast<int>(std::ceil(seconds / FrameSeconds)));
}

bool Sandbox::StepUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last.
    for (double waited = 0; !condition(); waited += FrameSeconds) {
        if (waited >= seconds) return false;
        Step();
    }
    return true;
}

bool Sandbox::TakeDefect(const QString& part) {
    return defects.removeIf([&](const QString& defect) { return defect.contains(part); }) > 0;
}

}  // namespace velmor
