/*
 * Steps a value along an easing curve, once a frame, until its time runs out.
 */
#include "platform/engine/Tween.h"

#include <QEasingCurve>

#include "platform/core/Clock.h"

namespace velmor {

Routine Tween(float from, float to, float seconds, std::function<void(float)> apply, Ease ease) {
    // Indexed by `Ease`, so both lists must keep the same order.
    constexpr std::array curves{QEasingCurve::Linear, QEasingCurve::OutQuad, QEasingCurve::InOutQuad,
                                QEasingCurve::OutBack};
    const QEasingCurve curve(curves[static_cast<size_t>(ease)]);

    // Zero seconds skip the loop, and with it the division.
    for (const double start = Clock::Time(); Clock::Time() - start < seconds;) {
        apply(std::lerp(from, to, static_cast<float>(curve.valueForProgress((Clock::Time() - start) / seconds))));
        co_await NextFrame();
    }
    apply(to);
}

}  // namespace velmor
