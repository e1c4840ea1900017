/*
 * Holds the picture as an image that loses opacity under each stroke and becomes a new texture
 * after every change. Progress rests on sums of alpha: SetSource adds up the whole picture, and
 * Erase adds what a stroke removed, counting only the pixels around it.
 */
#include "platform/ui/ScratchCover.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include "platform/graphics/Sprite.h"

namespace velmor {
namespace {

// The area must lie inside an image of 32-bit pixels. The bounds are inclusive, as QRect's bottom
// and right name the last row and column; an empty area gives 0.
qint64 SumOpacity(const QImage& image, QRect area) {
    qint64 sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(), end = area.right(); x <= end; ++x) sum += qAlpha(line[x]);
    }
    return sum;
}

}  // namespace

ScratchCover::ScratchCover(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void ScratchCover::SetSource(const QString& path) {
    source = path;
    foil = Sprite::Load(path).ToBitmap().ToQt().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    whole = SumOpacity(foil, foil.rect());
    erased = 0;
    update();
    Q_EMIT sourceChanged();
    Q_EMIT progressChanged();
}

void ScratchCover::Erase(QLineF stroke, qreal brushSize) {
    if (size().isEmpty()) return;
    const auto toPixels = QTransform::fromScale(foil.width() / width(), foil.height() / height());
    // Half the brush, and one unit more for its smoothed edge. A pixel changed outside this area
    // would be missing from the progress.
    const qreal reach = brushSize / 2 + 1;
    const QRectF swept = QRectF(stroke.p1(), stroke.p2()).normalized().adjusted(-reach, -reach, reach, reach);
    const QRect area = toPixels.mapRect(swept).toAlignedRect() & foil.rect();
    const qint64 before = SumOpacity(foil, area);
    if (before == 0) return;

    QPainter painter(&foil);
    painter.setRenderHint(QPainter::Antialiasing);
    // DestinationOut takes away opacity where the brush is opaque, so the pen's black never shows.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.setTransform(toPixels);
    painter.setPen(QPen(Qt::black, brushSize, Qt::SolidLine, Qt::RoundCap));
    // A press that has not moved yet gives a stroke without length, which is drawn as a round dot.
    if (stroke.isNull())
        painter.drawPoint(stroke.p1());
    else
        painter.drawLine(stroke);
    painter.end();

    const qint64 removed = before - SumOpacity(foil, area);
    if (removed == 0) return;
    erased += removed;
    update();
    Q_EMIT progressChanged();
}

QSGNode* ScratchCover::updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) {
    delete previous;
    if (foil.isNull()) return nullptr;

    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(foil));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(foil.rect());
    node->setRect(boundingRect());
    return node;
}

}  // namespace velmor
