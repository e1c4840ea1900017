#pragma once

#include <functional>

namespace velmor {

namespace detail {
void OnAppWideReset(std::function<void()> destroy);
}

/// The one `T` of this run of the app, made on first use. State that outlives scenes is kept here and never in a
/// plain static, so that a test can start the app again within one process.
template <class T>
T& AppWide() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        detail::OnAppWideReset([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

/// Destroys every app-wide object, the newest first: what the end of the process does.
void ResetAppWide();

}  // namespace velmor
