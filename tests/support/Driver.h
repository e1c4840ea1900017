#pragma once

#include <QPointF>
#include <QSize>

#include "platform/engine/Widget.h"
#include "platform/graphics/Sprite.h"
#include "tests/support/Rig.h"

namespace velmor {

/// The real app off screen, operated as a player does and on a clock stepped by hand.
///
///     Driver app;
///     app.Open("Garage");
///     app.Tap("rows/2");
///     EXPECT_EQ(app.Scene(), "CarDetail");
///
/// Widgets are named by the paths of WidgetFinder.h. Input goes through the window, so a covered or disabled control
/// does not respond. A widget that is missing, or hidden when it is to be operated, ends the test.
class Driver : public Rig {
public:
    explicit Driver(Language language = Language::English, QSize windowSize = {750, 1334});
    ~Driver() override;

    // Ways to begin.

    /// Starts the app as `main` does, on whatever the phone holds; again after `Restart()` for a second run.
    void Launch();
    /// Logs in without a screen and leaves the phone as a player's who has seen the top page and all its notices.
    void SignIn(Preset preset = Preset::Veteran);
    /// Opens a scene as if from the top page. Signs the veteran in first, unless somebody is signed in.
    void Open(const QString& scene);

    // Input. Each lets the app settle afterwards.

    /// Scrolls the widget into view and taps its centre.
    void Tap(const QString& path);
    /// Taps a field, replaces its text by typing and ends the editing.
    void Type(const QString& path, const QString& text);
    /// Drags through points given as shares of the widget's size, from its upper left corner.
    void Drag(const QString& path, const std::vector<QPointF>& points, int framesPerStroke = 10);
    /// Positive notches turn the wheel away from the player.
    void Wheel(const QString& path, int notches);
    void Back();
    /// Answer the frontmost pop-up: with its right or only button, and with its left one.
    void Confirm();
    void Decline();

    /// `Tap` and `Back` without a frame in between, for what happens in the meantime.
    void TapNow(const QString& path);
    /// Gives the point that was tapped.
    QPointF TapNow(QQuickItem& item);
    void BackNow();
    /// Steps until nothing has happened for a moment. What waits on a longer timer is still to come.
    void Settle();
    void WaitForScene(const QString& scene);

    // What the player sees.

    QString Scene() const;
    /// The `text` of a widget.
    QString Text(const QString& path) const;
    /// The visible texts inside a widget, or in front on the whole screen.
    QStringList Texts(const QString& path = {}) const;
    /// Whether one of those texts contains `part`.
    bool Shows(const QString& part, const QString& path = {}) const { return !Texts(path).filter(part).isEmpty(); }
    /// The text of the message box; empty while it is not open.
    QString Message() const;
    /// False also for a widget that does not exist.
    bool IsVisible(const QString& path) const;
    bool IsEnabled(const QString& path) const { return Find(path).IsInteractable(); }
    bool IsOn(const QString& path) const { return Find(path).Get("checked").toBool(); }
    int RowCount(const QString& path) const;
    Sprite Picture(const QString& path) const;
    /// Whether the loading overlay or a fade hides the screen.
    bool IsCovered() const;
    Widget Find(const QString& path) const;

    /// The window's pixels. Frames are only drawn when this is asked, or after `DrawFrames(true)`.
    Bitmap Capture();
    /// Lets the window draw each frame that changes it, as on the phone; for measuring what frames cost.
    void DrawFrames(bool drawing);
    /// A stop of the tour: checks the layouts in front and, when pictures are being taken, saves "<Scene>.png" or
    /// "<Scene>-<what>.png".
    void Snapshot(const QString& what = {});
    /// Where `Snapshot` saves; nowhere while empty.
    QString pictureFolder;
    bool takesSnapshots = true;
    /// Runs before every launch, opening, tap, drag and back press.
    std::function<void()> beforeInput;

    /// The raw input, in window coordinates.
    void Click(QPointF point);
    void Stroke(const std::vector<QPointF>& points, int framesPerStroke);
    void TypeText(const QString& text);

private:
    void Prepare();
    void AnnounceInput() const;
    QQuickItem& Reach(const QString& path);

    QSize windowSize;
    std::unique_ptr<QObject> frameSkipper;
    bool isSignedIn = false;
    bool drawsFrames = false;
};

}  // namespace velmor
