/*
 * Draws a sprite at its size on screen and hands the image to the scene graph as a texture.
 * updatePaintNode finds the area and the pixel size, DrawOnce looks in an app-wide cache, and Draw
 * renders, tints and rounds on a miss. Whatever alters the result has to call update(), since the
 * node is rebuilt only then.
 */
#include "platform/ui/Picture.h"

#include <QCache>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include "platform/core/AppWide.h"
#include "platform/core/Format.h"
#include "platform/engine/Screen.h"

namespace velmor {
namespace {

constexpr int MaxSide = 4096;

/// A picture shown again, as on a screen opened once more or in the next row of a list, is drawn as it was the last
/// time rather than scaled, cut, tinted and rounded anew.
struct DrawnPictures {
    // 2 MiB, counted in bytes of pixels. QCache refuses an entry that costs more than this: at 4
    // bytes a pixel, 1024 x 1024 takes 4 MiB and is drawn anew each time.
    static constexpr qsizetype Bytes = 2 << 20;

    QCache<QString, QImage> images{Bytes};
};

}  // namespace

Picture::Picture(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &Picture::lookChanged, this, &QQuickItem::update);
}

void Picture::SetSprite(Sprite next) {
    sprite = std::move(next);
    if (sizedByPicture) {
        const Vector2 size = sprite.Size();
        setImplicitSize(size.x, size.y);
    }
    update();
    Q_EMIT spriteChanged();
}

void Picture::RedrawAll(QQuickItem& root) {
    if (qobject_cast<Picture*>(&root)) root.update();
    for (QQuickItem* child : root.childItems()) RedrawAll(*child);
}

// The ratio stays with each picture found now; one added to the tree later still follows the
// canvas.
void Picture::SetPixelRatio(QQuickItem& root, qreal ratio) {
    if (auto* picture = qobject_cast<Picture*>(&root)) {
        picture->pixelRatio = ratio;
        picture->update();
    }
    for (QQuickItem* child : root.childItems()) SetPixelRatio(*child, ratio);
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    // A mere move leaves the pixels as they are, so it costs no redraw.
    if (now.size() != before.size()) update();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // A hidden picture has no node, so it must ask for one when it shows again.
    if (change == ItemVisibleHasChanged && data.boolValue) update();
}

QRectF Picture::DrawnArea() const {
    if (fillMode != Fit) return boundingRect();
    const Vector2 natural = sprite.Size();
    // A 200 x 100 sprite in a 100 x 100 item is drawn 100 x 50, starting 25 below the top.
    QRectF area({}, QSizeF(natural.x, natural.y).scaled(size(), Qt::KeepAspectRatio));
    area.moveCenter(boundingRect().center());
    return area;
}

qreal Picture::Corner(QSize pixels) const {
    // With a radius of 8 and an area 100 wide drawn with 200 pixels, the corner is 16 pixels. The
    // width is not zero here, as updatePaintNode stops earlier when there are no pixels.
    return radius * pixels.width() / DrawnArea().width();
}

QImage Picture::Draw(QSize pixels) const {
    QImage image;
    if (fillMode == Crop) {
        const Vector2 natural = sprite.Size();
        // A 200 x 100 sprite for 100 x 100 pixels is rendered whole at 200 x 100, and the margin
        // of 50 cuts out its middle. The last step makes up for rounding, so that the cut stays
        // inside the image.
        const QSize whole = QSizeF(natural.x, natural.y)
                                .scaled(pixels, Qt::KeepAspectRatioByExpanding)
                                .boundedTo({MaxSide, MaxSide})
                                .toSize()
                                .expandedTo(pixels);
        const QSize margin = (whole - pixels) / 2;
        image = sprite.Render(whole.width(), whole.height()).ToQt().copy({{margin.width(), margin.height()}, pixels});
    } else {
        image = sprite.Render(pixels.width(), pixels.height()).ToQt();
    }
    if (image.isNull()) return image;

    if (color.alpha() > 0) {
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        // SourceIn keeps the picture's opacity as a mask and takes the colour from the fill; a
        // half transparent colour also halves the opacity.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), color);
    }
    if (radius <= 0) return image;

    QImage rounded(pixels, QImage::Format_ARGB32_Premultiplied);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The picture serves as the brush, so the smoothed edge of the rounded shape cuts its corners.
    painter.setBrush(image);
    const qreal corner = Corner(pixels);
    painter.drawRoundedRect(rounded.rect(), corner, corner);
    painter.end();
    return rounded;
}

QImage Picture::DrawOnce(QSize pixels) const {
    auto& drawn = AppWide<DrawnPictures>().images;
    // A shipped picture is known by its path, any other by its pixels.
    const QString source =
        sprite.Path().isEmpty() ? QString::number(sprite.ToBitmap().ToQt().cacheKey()) : sprite.Path();
    // Everything that alters the pixels must be in this key, or one picture would show another's
    // image. The corner counts in pixels, as the same radius gives different corners at different
    // scales.
    const QString key = Format("{0}@{1}x{2}/{3}/{4}/{5}", source, pixels.width(), pixels.height(),
                               static_cast<int>(fillMode), radius > 0 ? Corner(pixels) : 0, color.rgba());
    if (const QImage* known = drawn.object(key)) return *known;
    QImage image = Draw(pixels);
    // The cache gets its own QImage, which shares the pixels, because it may delete an entry at
    // any insertion. A failed drawing is not stored and is tried again at the next update.
    if (!image.isNull()) drawn.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

QSGNode* Picture::updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) {
    delete previous;
    if (!sprite || !isVisible()) return nullptr;

    const QRectF area = DrawnArea();
    const qreal ratio = pixelRatio > 0 ? pixelRatio : Screen::Instance().PixelRatio();
    // An area of 40 x 40 at a ratio of 2 and a detail of 1.5 takes 120 x 120 pixels. Beyond
    // MaxSide the image stays smaller and the node stretches it over the area.
    const QSize pixels = (area.size() * ratio * detail).toSize();
    const QImage image = pixels.isEmpty() ? QImage() : DrawOnce(pixels.boundedTo({MaxSide, MaxSide}));
    if (image.isNull()) return nullptr;

    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(image));
    // Deleting the node at the next update then frees the texture too.
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(image.rect());
    node->setRect(area);
    return node;
}

}  // namespace velmor
