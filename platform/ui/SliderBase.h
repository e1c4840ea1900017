#pragma once

#include <QPointer>
#include <QQuickItem>

namespace velmor {

/// A value from 0 to 1 that the player sets by dragging its `handle` along it, or by tapping where it should go. A drag
/// that has gone sideways further than a list's threshold stays with the slider, so a list around it does not scroll
/// away with it. A press takes the focus, as a tap on any control does.
class SliderBase : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal value READ Value WRITE SetValue NOTIFY valueChanged)
    /// The ends and the step, for assistive software.
    Q_PROPERTY(qreal from READ From CONSTANT)
    Q_PROPERTY(qreal to READ To CONSTANT)
    Q_PROPERTY(qreal stepSize READ StepSize CONSTANT)
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)
    /// What is dragged: the value puts its centre between half its width from either end.
    Q_PROPERTY(QQuickItem* handle READ Handle WRITE SetHandle NOTIFY handleChanged)

public:
    explicit SliderBase(QQuickItem* parent = nullptr);

    qreal Value() const { return value; }
    /// Limited to the range.
    void SetValue(qreal next);
    static constexpr qreal From() { return 0; }
    static constexpr qreal To() { return 1; }
    /// None: the value is continuous, and a step by assistive software is a tenth.
    static constexpr qreal StepSize() { return 0; }
    bool IsPressed() const { return isPressed; }
    QQuickItem* Handle() const { return handle; }
    void SetHandle(QQuickItem* item);

    /// A step up or down as assistive software takes one; it reports no `moved`.
    Q_INVOKABLE void increase() { SetValue(value + Step); }
    Q_INVOKABLE void decrease() { SetValue(value - Step); }

Q_SIGNALS:
    void valueChanged();
    void pressedChanged();
    void handleChanged();
    /// The player has moved it; not when code sets the value.
    void moved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchUngrabEvent() override;

private:
    static constexpr qreal Step = 0.1;

    void MoveTo(qreal x);
    void SetPressed(bool pressed);
    void TakeFocusIf(bool onRelease);

    qreal value = 0;
    qreal pressX = 0;
    bool isPressed = false;
    QPointer<QQuickItem> handle;
};

}  // namespace velmor
