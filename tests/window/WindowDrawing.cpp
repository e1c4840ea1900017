#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <xcb/xcb.h>

#include "platform/core/Format.h"
#include "platform/engine/Screen.h"
#include "tests/support/Driver.h"

namespace velmor {
namespace {

QQuickWindow& Window() {
    return Screen::Instance().Window();
}

/// What the X server holds of the window: the pixels that the player sees.
QImage Shown() {
    return Window().screen()->grabWindow(Window().winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

/// What the scene draws at the window's present size.
QImage Drawn() {
    return Window().grabWindow().convertToFormat(QImage::Format_RGB32);
}

/// The mean difference of two pictures, of 255 per channel; all of it when their sizes differ.
double Difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) return 255;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* one = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* other = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qRed(one[x]) - qRed(other[x])) + std::abs(qGreen(one[x]) - qGreen(other[x])) +
                   std::abs(qBlue(one[x]) - qBlue(other[x]));
    }
    return sum / (3.0 * a.width() * a.height());
}

/// Another X client's request, as a window manager or a player's tool makes it: the app learns of it from the server.
void AskFromOutside(const std::function<void(xcb_connection_t&)>& request) {
    xcb_connection_t* other = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(other));
    request(*other);
    free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));
    xcb_disconnect(other);
}

void ResizeFromOutside(QSize size) {
    AskFromOutside([&](xcb_connection_t& x) {
        const uint32_t values[] = {uint32_t(size.width()), uint32_t(size.height())};
        xcb_configure_window(&x, Window().winId(), XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
    });
}

/// A window of another client laid over the app's and taken away again, which leaves the app that part to draw.
void CoverAndUncover() {
    AskFromOutside([](xcb_connection_t& x) {
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(&x)).data;
        const xcb_window_t cover = xcb_generate_id(&x);
        const uint32_t values[] = {screen->white_pixel, 1};
        xcb_create_window(&x, XCB_COPY_FROM_PARENT, cover, screen->root, 0, 0, 500, 700, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(&x, cover);
        free(xcb_get_input_focus_reply(&x, xcb_get_input_focus(&x), nullptr));
        xcb_destroy_window(&x, cover);
    });
}

/// Real time with the app running, as the frame loop runs it.
void Linger(Driver& app, int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QTest::qWait(16);
        app.Step();
    }
}

class WindowDrawing : public testing::Test {
protected:
    void SetUp() override {
        app.DrawFrames(true);
        app.Launch();
        app.WaitForScene("Start");
        Linger(app, 500);
    }

    /// The window shows the scene as it draws it now, and drew nothing further while nothing changed.
    void ExpectShownWhole(const char* after) {
        const QImage shown = Shown();
        EXPECT_EQ(shown.size(), Window().size() * Window().devicePixelRatio()) << after;
        EXPECT_LT(Difference(shown, Drawn()), 2) << after;
    }

    Driver app;
};

TEST_F(WindowDrawing, AWindowResizedFromOutsideIsDrawnWholeAtItsNewSize) {
    ExpectShownWhole("the first frame");
    for (const QSize size : {QSize(1080, 1920), QSize(600, 1000), QSize(1284, 2100)}) {
        ResizeFromOutside(size);
        Linger(app, 400);
        ASSERT_EQ(Window().size(), size);
        ExpectShownWhole(qPrintable(Format("a resize to {0} × {1}", size.width(), size.height())));
    }
}

TEST_F(WindowDrawing, APartUncoveredIsDrawnAgain) {
    CoverAndUncover();
    Linger(app, 400);
    ExpectShownWhole("the cover went");
}

}  // namespace
}  // namespace velmor
