#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>

#include "platform/graphics/Sprite.h"

namespace velmor {

/// Shows a sprite, drawn for the size it has on screen. It needs no shader, so it looks the same under every renderer.
class Picture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The resource path of a shipped picture, such as "Textures/Icons/back".
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY spriteChanged)
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY spriteChanged)
    Q_PROPERTY(FillMode fillMode MEMBER fillMode NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER radius NOTIFY lookChanged)
    /// Unless transparent, the colour that replaces every colour of the picture.
    Q_PROPERTY(QColor color MEMBER color NOTIFY lookChanged)
    /// How much finer than its size the picture is drawn, for one that gets scaled up or captured.
    Q_PROPERTY(qreal detail MEMBER detail NOTIFY lookChanged)
    /// Whether the implicit size is the picture's own; one that its layout sizes, as an icon is, turns this off.
    Q_PROPERTY(bool sizedByPicture MEMBER sizedByPicture)

public:
    enum FillMode { Fit, Crop, Stretch };
    Q_ENUM(FillMode)

    explicit Picture(QQuickItem* parent = nullptr);

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite next);
    QString Source() const { return sprite.Path(); }
    void SetSource(const QString& path) { SetSprite(path.isEmpty() ? Sprite() : Sprite::Load(path)); }
    bool IsEmpty() const { return !sprite; }

    /// Draws the pictures inside `root` anew, after the canvas has changed its scale.
    static void RedrawAll(QQuickItem& root);
    /// Draws them with that many pixels to a unit, whatever the canvas has; 0 returns to the canvas.
    static void SetPixelRatio(QQuickItem& root, qreal ratio);

Q_SIGNALS:
    void spriteChanged();
    void lookChanged();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QRectF DrawnArea() const;
    /// The radius of the corners in the picture's own pixels, when it is drawn with `pixels`.
    qreal Corner(QSize pixels) const;
    QImage Draw(QSize pixels) const;
    QImage DrawOnce(QSize pixels) const;

    Sprite sprite;
    FillMode fillMode = Fit;
    qreal radius = 0;
    QColor color = Qt::transparent;
    qreal detail = 1;
    qreal pixelRatio = 0;
    bool sizedByPicture = true;
};

}  // namespace velmor
