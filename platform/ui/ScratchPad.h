#pragma once

#include <QLineF>
#include <QQuickItem>

namespace velmor {

/// Turns drags into strokes on every visible `ScratchCover` inside it, so that one stroke can cross several.
class ScratchPad : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal brushSize MEMBER brushSize NOTIFY brushChanged)
    /// Whether the pad is pressed, and where, for the layout to draw the brush.
    Q_PROPERTY(bool rubbing MEMBER isRubbing NOTIFY brushChanged)
    Q_PROPERTY(QPointF brushPosition MEMBER brushPosition NOTIFY brushChanged)

public:
    explicit ScratchPad(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void brushChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override { RubTo(event->position()); }
    void mouseReleaseEvent(QMouseEvent*) override { Lift(); }
    void mouseUngrabEvent() override { Lift(); }

private:
    void RubTo(QPointF position);
    void RubInside(const QQuickItem& parent, QLineF stroke) const;
    void Lift();

    qreal brushSize = 80;
    bool isRubbing = false;
    QPointF brushPosition;
};

}  // namespace velmor
