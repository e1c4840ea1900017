/*
 * Taps at window coordinates by sending a mouse move, then a left click there.
 */
#include "tests/support/TestScene.h"

#include <QQuickWindow>
#include <QTest>

namespace velmor {

void TapWindow(int x, int y) {
    QTest::mouseMove(&Screen::Instance().Window(), {x, y});
    QTest::mouseClick(&Screen::Instance().Window(), Qt::LeftButton, {}, {x, y});
}

}  // namespace velmor
