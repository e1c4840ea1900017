#pragma once

namespace velmor {

/// Held while something outside the frame loop is under way, such as a transfer or a page load. Whoever steps frames
/// by hand lets real time pass while there is any, so that frame time does not run away from it.
class PendingWork {
public:
    PendingWork() { ++count; }
    PendingWork(const PendingWork&) = delete;
    PendingWork& operator=(const PendingWork&) = delete;
    ~PendingWork() { --count; }

    static int Count() { return count; }

private:
    static inline int count = 0;
};

}  // namespace velmor
