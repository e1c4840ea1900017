#pragma once

#include "platform/engine/Widget.h"

namespace velmor::AnimatorEx {

/// The length in seconds of an animation that a layout declares, which counts its duration in milliseconds.
inline float GetLength(const Widget& animation) {
    return animation.Get("duration").toFloat() / 1000;
}

}  // namespace velmor::AnimatorEx
