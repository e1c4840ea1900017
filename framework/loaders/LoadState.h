#pragma once

namespace velmor {

/// How a load stands. A routine can await it; once finished, it stays finished.
struct LoadState {
    bool isFinish = false;
    bool isError = false;
    /// Trying again cannot help: the asset database does not know the key.
    bool isFatal = false;

    bool keepWaiting() const { return !isFinish; }
    bool Success() const { return isFinish && !isError; }

    void SetFinish() { isFinish = true; }
    void SetError() { isError = true; }
    void SetErrorAndFinish(bool fatal = false) {
        isFinish = isError = true;
        isFatal = fatal;
    }
};

}  // namespace velmor
