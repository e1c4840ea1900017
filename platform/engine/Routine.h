#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace velmor {

/// What a suspended routine waits for. Made by the functions below and awaited at once.
struct Wait {
    enum class Phase { Frame, EndOfFrame };

    /// Asked once a frame; an empty test is met the first time it would be asked.
    std::function<bool()> isOver;
    Phase phase = Phase::Frame;
    /// A state whose result the routine reads afterwards; even a routine that is stepped every frame waits for it.
    bool isNeeded = false;
};

inline Wait NextFrame() {
    return {};
}

/// Resumes after every update and routine of the current frame.
inline Wait EndOfFrame() {
    return {.phase = Wait::Phase::EndOfFrame};
}

/// Waits that much frame time.
Wait Seconds(double seconds);

/// Goes on without a pause when `condition` already holds.
inline Wait Until(std::function<bool()> condition) {
    return {std::move(condition)};
}

inline Wait While(std::function<bool()> condition) {
    return {[condition = std::move(condition)] { return !condition(); }};
}

/// Something that finishes later and can be awaited: a batch, a pop-up, a load. When it has a `Result()`, that is the
/// value of the `co_await`.
template <class T>
concept WaitableState = requires(const T& state) {
    { state.keepWaiting() } -> std::same_as<bool>;
};

template <class T = void>
class Task;

/// A task without a result.
using Routine = Task<>;

namespace detail {

/// One started routine together with the routines it is awaiting.
class RoutineRun {
public:
    /// `stepsEveryFrame`: resumed once a frame whatever it waits for, except a state that it needs.
    explicit RoutineRun(Routine routine, bool stepsEveryFrame = false);
    ~RoutineRun();

    /// Runs up to the next wait.
    void Resume();
    /// Resumes when the wait is over and belongs to this phase of the frame.
    void Step(Wait::Phase phase);
    /// Ends the routine and runs its destructors: at once, or at its next wait when it is stopping itself.
    void Stop();

    bool IsOver() const { return isOver; }
    void Suspend(std::coroutine_handle<> innermost, Wait wait);

private:
    void Release();

    std::unique_ptr<Routine> routine;
    std::coroutine_handle<> innermost;
    Wait wait;
    long long suspendedInFrame = -1;
    bool isExecuting = false;
    bool isOver = false;
    bool stepsEveryFrame = false;
};

struct WaitAwaiter {
    RoutineRun& run;
    Wait wait;

    bool await_ready() const { return !run.IsOver() && wait.isOver && wait.isOver(); }
    void await_suspend(std::coroutine_handle<> handle) { run.Suspend(handle, std::move(wait)); }
    void await_resume() const {}
};

/// `Holder` is a state or a shared pointer to one.
template <class Holder>
struct StateAwaiter {
    RoutineRun& run;
    Holder holder;

    const auto& State() const {
        if constexpr (WaitableState<Holder>)
            return holder;
        else
            return *holder;
    }

    bool await_ready() const { return !run.IsOver() && !State().keepWaiting(); }
    void await_suspend(std::coroutine_handle<> handle) {
        Wait wait = Until([this] { return !State().keepWaiting(); });
        wait.isNeeded = true;
        run.Suspend(handle, std::move(wait));
    }
    auto await_resume() const {
        if constexpr (requires { State().Result(); })
            return State().Result();
        else
            return holder;
    }
};

struct PromiseBase {
    struct FinalAwaiter {
        PromiseBase& promise;

        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept {
            return promise.caller && !promise.run->IsOver() ? promise.caller : std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    template <class T>
    struct TaskAwaiter {
        RoutineRun& run;
        Task<T> task;

        bool await_ready() const { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
            task.handle.promise().run = &run;
            task.handle.promise().caller = caller;
            if (run.IsOver()) return std::noop_coroutine();
            return task.handle;
        }
        T await_resume() { return task.handle.promise().Take(); }
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {*this}; }
    void unhandled_exception() { exception = std::current_exception(); }

    WaitAwaiter await_transform(Wait wait) const { return {*run, std::move(wait)}; }

    template <class T>
    TaskAwaiter<T> await_transform(Task<T> task) const {
        return {*run, std::move(task)};
    }

    template <WaitableState State>
    StateAwaiter<State> await_transform(State state) const {
        return {*run, std::move(state)};
    }

    template <WaitableState State>
    StateAwaiter<std::shared_ptr<State>> await_transform(std::shared_ptr<State> state) const {
        return {*run, std::move(state)};
    }

    void Rethrow() const {
        if (exception) std::rethrow_exception(exception);
    }

    RoutineRun* run = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr exception;
};

template <class T>
struct Promise : PromiseBase {
    Task<T> get_return_object() { return Task<T>(*this); }
    void return_value(T value) { result = std::move(value); }
    T Take() {
        Rethrow();
        return std::move(*result);
    }

    std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
    Routine get_return_object();
    void return_void() const {}
    void Take() const { Rethrow(); }
};

}  // namespace detail

/// Work that waits, written as a coroutine. It does nothing until a component runs it (`Component::Run`) or another
/// routine awaits it; from then on it is stepped once a frame and ends with that component. Take parameters by value:
/// a reference may be gone after the first wait.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;

    explicit Task(promise_type& promise) : handle(std::coroutine_handle<promise_type>::from_promise(promise)) {}
    Task(Task&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Task() {
        if (handle) handle.destroy();
    }

private:
    friend detail::PromiseBase;
    friend detail::RoutineRun;

    std::coroutine_handle<promise_type> handle;
};

inline Routine detail::Promise<void>::get_return_object() {
    return Routine(*this);
}

/// A started routine, to stop or await. It does not keep the routine alive.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<detail::RoutineRun>& run) : run(run) {}

    bool IsRunning() const;
    void Stop() const;
    bool keepWaiting() const { return IsRunning(); }

private:
    std::weak_ptr<detail::RoutineRun> run;
};

}  // namespace velmor
