/*
 * Keeps the destroy functions as a stack, which a reset empties from the top.
 */
#include "platform/core/AppWide.h"

#include <vector>

namespace velmor {
namespace {

std::vector<std::function<void()>>& Destructors() {
    static std::vector<std::function<void()>> destructors;
    return destructors;
}

}  // namespace

void detail::OnAppWideReset(std::function<void()> destroy) {
    Destructors().push_back(std::move(destroy));
}

void ResetAppWide() {
    while (!Destructors().empty()) {
        // Taken off before it runs: a destructor may make another app-wide object, which the loop
        // then destroys too.
        const auto destroy = std::move(Destructors().back());
        Destructors().pop_back();
        destroy();
    }
}

}  // namespace velmor
