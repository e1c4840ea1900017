/*
 * Drives a started coroutine through the frames. `Suspend` records the innermost coroutine and its
 * wait, `Step` asks that wait, and `Resume` continues exactly there, so callers of an awaited task
 * are not stepped themselves.
 */
#include "platform/engine/Routine.h"

#include "platform/core/Clock.h"
#include "platform/engine/Guarded.h"

namespace velmor {

Wait Seconds(double seconds) {
    return Until([end = Clock::Time() + seconds] { return Clock::Time() >= end; });
}

namespace detail {

RoutineRun::RoutineRun(Routine started, bool stepsEveryFrame)
    : routine(std::make_unique<Routine>(std::move(started))), stepsEveryFrame(stepsEveryFrame) {
    routine->handle.promise().run = this;
    innermost = routine->handle;
}

RoutineRun::~RoutineRun() = default;

void RoutineRun::Resume() {
    isExecuting = true;
    innermost.resume();
    isExecuting = false;

    // Releasing waits until `resume` has returned, because a coroutine that is still running must
    // not be destroyed. `Stop` from inside the routine therefore only sets `isOver`.
    if (routine->handle.done()) {
        isOver = true;
        Guarded([this] { routine->handle.promise().Rethrow(); });
    }
    if (isOver) Release();
}

void RoutineRun::Step(Wait::Phase phase) {
    if (isOver || isExecuting) return;
    const bool skipsWait = stepsEveryFrame && !wait.isNeeded;
    if (wait.phase != phase && !(skipsWait && phase == Wait::Phase::Frame)) return;
    // A wait begun in frame 10 is first asked in frame 11, so `NextFrame` cannot end within its
    // own frame.
    if (phase == Wait::Phase::Frame && suspendedInFrame == Clock::FrameCount()) return;
    if (skipsWait || !wait.isOver || wait.isOver()) Resume();
}

void RoutineRun::Stop() {
    isOver = true;
    if (!isExecuting) Release();
}

void RoutineRun::Suspend(std::coroutine_handle<> handle, Wait next) {
    innermost = handle;
    wait = std::move(next);
    suspendedInFrame = Clock::FrameCount();
}

void RoutineRun::Release() {
    wait = {};
    routine.reset();
}

}  // namespace detail

bool RoutineHandle::IsRunning() const {
    const auto running = run.lock();
    return running && !running->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto running = run.lock()) running->Stop();
}

}  // namespace velmor
