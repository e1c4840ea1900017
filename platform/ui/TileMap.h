#pragma once

#include <QColor>
#include <QLineF>
#include <QQuickItem>

#include "platform/ui/MapCamera.h"
#include "platform/ui/MapOptions.h"
#include "platform/ui/MapTiles.h"

namespace velmor {

/// A Web-Mercator map with pins and circles: a drag pans it, the wheel and a pinch zoom it. It is painted without
/// shaders, and only when something has changed. Code drives it through the `Map` handle.
class TileMap : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The ground and its grid show wherever a tile has not arrived.
    Q_PROPERTY(QColor color MEMBER color NOTIFY lookChanged)
    Q_PROPERTY(QColor gridColor MEMBER gridColor NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER radius NOTIFY lookChanged)
    /// The title of the tapped pin, empty while there is none in view, and where the layout is to show it.
    Q_PROPERTY(QString infoTitle READ InfoTitle NOTIFY viewChanged)
    Q_PROPERTY(QPointF infoPoint READ InfoPoint NOTIFY viewChanged)

public:
    explicit TileMap(QQuickItem* parent = nullptr);

    void Open(const MapOptions& options);
    void Dismiss();
    /// Keeps the downloads in step with the view; once a frame.
    void FetchTiles();

    const MapCamera& Camera() const { return camera; }
    void MoveCamera(LatLng target);
    /// Where a point shows in the item.
    QPointF PlaceOf(LatLng point) const { return Middle() + camera.OffsetOf(point); }

    const std::vector<MarkerOptions>& Markers() const { return markers; }
    const std::vector<CircleOptions>& Circles() const { return circles; }
    int AddMarker(MarkerOptions marker);
    int AddCircle(CircleOptions circle);
    void MoveMarker(int index, LatLng position);
    void MoveCircle(int index, LatLng center);

    QString InfoTitle() const;
    QPointF InfoPoint() const;

Q_SIGNALS:
    /// A tap anywhere but on a pin that has a title.
    void tapped();
    void lookChanged();
    void viewChanged();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override { press.reset(); }
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override { press.reset(); }
    void wheelEvent(QWheelEvent* event) override;

private:
    /// A tile and its square, in canvas units from the middle before the bearing turns it.
    struct PlacedTile {
        MapTile tile;
        QRectF square;
    };
    /// One finger or the mouse, from going down to coming up.
    struct Press {
        enum class Kind { Tap, Pan, MovePin };

        QPointF last;
        double time = 0;
        std::optional<int> marker;
        Kind kind = Kind::Tap;
    };

    QPointF Middle() const { return boundingRect().center(); }
    void Changed();
    std::vector<PlacedTile> TilesInView() const;
    /// The indices of the pins, the lowest first.
    std::vector<int> MarkerOrder() const;
    QRectF AreaOf(const MarkerOptions& marker) const;
    std::optional<int> TitledMarkerAt(QPointF place) const;

    void PressAt(QPointF place);
    void DragTo(QPointF place);
    void Release();
    /// Zooms so that what showed at `from` shows at `to`.
    void ZoomBy(double levels, QPointF from, QPointF to);

    void PaintGround(QPainter& painter) const;
    void PaintShapes(QPainter& painter, double pixelRatio) const;
    void ClearCorners(QPainter& painter) const;

    MapOptions options;
    MapCamera camera;
    std::optional<MapTiles> tiles;
    std::vector<MarkerOptions> markers;
    std::vector<CircleOptions> circles;
    std::optional<int> tappedMarker;
    std::optional<Press> press;
    /// From one finger to the other, as last seen.
    QLineF pinch;

    QColor color = Qt::black;
    QColor gridColor = Qt::transparent;
    qreal radius = 0;
};

}  // namespace velmor
