#pragma once

#include <exception>

#include "platform/core/Log.h"

namespace velmor {

/// Runs app code on behalf of the engine. An exception ends that piece of work, not the app.
template <class Work>
void Guarded(Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Defect("Unhandled exception: {0}", error.what());
    }
}

}  // namespace velmor
