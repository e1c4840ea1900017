/*
 * Follows a press until it is lifted and passes each piece of its path to the covers inside. The
 * press stores its position before rubbing, so the first stroke is a dot and does not start where
 * the last drag ended.
 */
#include "platform/ui/ScratchPad.h"

#include "platform/ui/ScratchCover.h"

namespace velmor {

ScratchPad::ScratchPad(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setKeepMouseGrab(true);
}

void ScratchPad::mousePressEvent(QMouseEvent* event) {
    isRubbing = true;
    brushPosition = event->position();
    RubTo(brushPosition);
}

void ScratchPad::RubTo(QPointF position) {
    const QLineF stroke(std::exchange(brushPosition, position), position);
    Q_EMIT brushChanged();
    RubInside(*this, stroke);
}

// A hidden item is skipped with all it contains, and the search goes no deeper than a cover.
void ScratchPad::RubInside(const QQuickItem& parent, QLineF stroke) const {
    for (QQuickItem* child : parent.childItems()) {
        if (!child->isVisible()) continue;
        if (auto* cover = qobject_cast<ScratchCover*>(child))
            cover->Erase({mapToItem(cover, stroke.p1()), mapToItem(cover, stroke.p2())}, brushSize);
        else
            RubInside(*child, stroke);
    }
}

void ScratchPad::Lift() {
    isRubbing = false;
    Q_EMIT brushChanged();
}

}  // namespace velmor
