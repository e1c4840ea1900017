#pragma once

#include <QFont>
#include <QPointer>
#include <QQuickItem>

namespace velmor {

/// The base of every button. It lays its `background` over itself less its insets and its `contentItem` inside its
/// paddings, and turns a press and release by mouse or by touch into a click. A press that moves off the item, or
/// whose grab a list takes over for a drag, is cancelled and clicks nothing. A disabled one receives no input.
///
/// Paddings default as those of a control do: `leftPadding` and `rightPadding` to `horizontalPadding`, which defaults
/// to `padding`; `topPadding` and `bottomPadding` likewise through `verticalPadding`.
///
/// A `checkable` one turns over when tapped and then reports `toggled` before `clicked`. One that is also
/// `autoExclusive` is a choice among the siblings that are too: checking it unchecks them, and tapping it while it is
/// the one checked leaves it checked.
class TappableBase : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)
    /// For the content item to take up; the base draws nothing.
    Q_PROPERTY(QFont font MEMBER font NOTIFY fontChanged)
    Q_PROPERTY(qreal padding READ Padding WRITE SetPadding NOTIFY paddingChanged)
    Q_PROPERTY(qreal horizontalPadding READ HorizontalPadding WRITE SetHorizontalPadding RESET ResetHorizontalPadding
                   NOTIFY horizontalPaddingChanged)
    Q_PROPERTY(qreal verticalPadding READ VerticalPadding WRITE SetVerticalPadding RESET ResetVerticalPadding NOTIFY
                   verticalPaddingChanged)
    Q_PROPERTY(qreal leftPadding READ LeftPadding WRITE SetLeftPadding RESET ResetLeftPadding NOTIFY leftPaddingChanged)
    Q_PROPERTY(
        qreal rightPadding READ RightPadding WRITE SetRightPadding RESET ResetRightPadding NOTIFY rightPaddingChanged)
    Q_PROPERTY(qreal topPadding READ TopPadding WRITE SetTopPadding RESET ResetTopPadding NOTIFY topPaddingChanged)
    Q_PROPERTY(qreal bottomPadding READ BottomPadding WRITE SetBottomPadding RESET ResetBottomPadding NOTIFY
                   bottomPaddingChanged)
    Q_PROPERTY(qreal leftInset READ LeftInset WRITE SetLeftInset NOTIFY leftInsetChanged)
    Q_PROPERTY(qreal rightInset READ RightInset WRITE SetRightInset NOTIFY rightInsetChanged)
    Q_PROPERTY(qreal topInset READ TopInset WRITE SetTopInset NOTIFY topInsetChanged)
    Q_PROPERTY(qreal bottomInset READ BottomInset WRITE SetBottomInset NOTIFY bottomInsetChanged)
    Q_PROPERTY(QQuickItem* background READ Background WRITE SetBackground NOTIFY backgroundChanged)
    Q_PROPERTY(QQuickItem* contentItem READ ContentItem WRITE SetContentItem NOTIFY contentItemChanged)
    Q_PROPERTY(qreal implicitContentWidth READ ImplicitContentWidth NOTIFY implicitContentWidthChanged)
    Q_PROPERTY(qreal implicitContentHeight READ ImplicitContentHeight NOTIFY implicitContentHeightChanged)
    /// Whether a press is held on it; `down` is the name that its look uses.
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool down READ IsPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool checkable READ IsCheckable WRITE SetCheckable NOTIFY checkableChanged)
    /// Checking one that is not checkable makes it checkable.
    Q_PROPERTY(bool checked READ IsChecked WRITE SetChecked NOTIFY checkedChanged)
    Q_PROPERTY(bool autoExclusive MEMBER autoExclusive NOTIFY autoExclusiveChanged)
    /// Whether a press takes the focus, and with it the focus away from a text field, which closes the keyboard.
    Q_PROPERTY(Qt::FocusPolicy focusPolicy MEMBER focusPolicy NOTIFY focusPolicyChanged)

public:
    explicit TappableBase(QQuickItem* parent = nullptr);

    qreal Padding() const { return padding.value_or(0); }
    qreal HorizontalPadding() const { return horizontalPadding.value_or(Padding()); }
    qreal VerticalPadding() const { return verticalPadding.value_or(Padding()); }
    qreal LeftPadding() const { return leftPadding.value_or(HorizontalPadding()); }
    qreal RightPadding() const { return rightPadding.value_or(HorizontalPadding()); }
    qreal TopPadding() const { return topPadding.value_or(VerticalPadding()); }
    qreal BottomPadding() const { return bottomPadding.value_or(VerticalPadding()); }
    void SetPadding(qreal value) { ChangePadding(padding, value); }
    void SetHorizontalPadding(qreal value) { ChangePadding(horizontalPadding, value); }
    void SetVerticalPadding(qreal value) { ChangePadding(verticalPadding, value); }
    void SetLeftPadding(qreal value) { ChangePadding(leftPadding, value); }
    void SetRightPadding(qreal value) { ChangePadding(rightPadding, value); }
    void SetTopPadding(qreal value) { ChangePadding(topPadding, value); }
    void SetBottomPadding(qreal value) { ChangePadding(bottomPadding, value); }
    void ResetHorizontalPadding() { ChangePadding(horizontalPadding, std::nullopt); }
    void ResetVerticalPadding() { ChangePadding(verticalPadding, std::nullopt); }
    void ResetLeftPadding() { ChangePadding(leftPadding, std::nullopt); }
    void ResetRightPadding() { ChangePadding(rightPadding, std::nullopt); }
    void ResetTopPadding() { ChangePadding(topPadding, std::nullopt); }
    void ResetBottomPadding() { ChangePadding(bottomPadding, std::nullopt); }

    qreal LeftInset() const { return leftInset; }
    qreal RightInset() const { return rightInset; }
    qreal TopInset() const { return topInset; }
    qreal BottomInset() const { return bottomInset; }
    void SetLeftInset(qreal value) { ChangeInset(leftInset, value, &TappableBase::leftInsetChanged); }
    void SetRightInset(qreal value) { ChangeInset(rightInset, value, &TappableBase::rightInsetChanged); }
    void SetTopInset(qreal value) { ChangeInset(topInset, value, &TappableBase::topInsetChanged); }
    void SetBottomInset(qreal value) { ChangeInset(bottomInset, value, &TappableBase::bottomInsetChanged); }

    QQuickItem* Background() const { return background; }
    void SetBackground(QQuickItem* item);
    QQuickItem* ContentItem() const { return contentItem; }
    void SetContentItem(QQuickItem* item);
    qreal ImplicitContentWidth() const { return contentItem ? contentItem->implicitWidth() : 0; }
    qreal ImplicitContentHeight() const { return contentItem ? contentItem->implicitHeight() : 0; }

    bool IsPressed() const { return isPressed; }
    bool IsCheckable() const { return checkable; }
    void SetCheckable(bool value);
    bool IsChecked() const { return checked; }
    void SetChecked(bool value);
    /// Turns it over as code does: it reports no `toggled`.
    Q_INVOKABLE void toggle() { SetChecked(!checked); }

Q_SIGNALS:
    void textChanged();
    void fontChanged();
    void paddingChanged();
    void horizontalPaddingChanged();
    void verticalPaddingChanged();
    void leftPaddingChanged();
    void rightPaddingChanged();
    void topPaddingChanged();
    void bottomPaddingChanged();
    void leftInsetChanged();
    void rightInsetChanged();
    void topInsetChanged();
    void bottomInsetChanged();
    void backgroundChanged();
    void contentItemChanged();
    void implicitContentWidthChanged();
    void implicitContentHeightChanged();
    void pressedChanged();
    void checkableChanged();
    void checkedChanged();
    void autoExclusiveChanged();
    void focusPolicyChanged();

    // What the player does, in the order in which it happens.
    void pressed();
    void released();
    /// A press that ends without a click: it moved off, or a list took it over.
    void canceled();
    /// Only for a checkable one that a tap turns over, just before `clicked`.
    void toggled();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchUngrabEvent() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    /// Sets one padding, or lets it default, and reports each that changes with it.
    void ChangePadding(std::optional<qreal>& slot, std::optional<qreal> value);
    void ChangeInset(qreal& inset, qreal value, void (TappableBase::*changed)());
    void LayOutBackground();
    void LayOutContent();
    void SetPressed(bool value);
    void TakeFocusIf(bool onRelease);
    /// The other exclusive sibling that is checked, else this one if it is checked; null unless `autoExclusive`.
    TappableBase* FindChecked() const;

    QString text;
    QFont font;
    std::optional<qreal> padding, horizontalPadding, verticalPadding, leftPadding, rightPadding, topPadding,
        bottomPadding;
    qreal leftInset = 0, rightInset = 0, topInset = 0, bottomInset = 0;
    QPointer<QQuickItem> background;
    QPointer<QQuickItem> contentItem;
    bool isPressed = false;
    bool checkable = false;
    bool checked = false;
    bool autoExclusive = false;
    Qt::FocusPolicy focusPolicy = Qt::ClickFocus;
};

}  // namespace velmor
