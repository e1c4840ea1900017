/*
 * Draws a tiled map with circles and markers into an image, shown as one texture, and turns mouse,
 * touch and wheel input into camera moves, pin drags and taps. Open comes first: it clears the old
 * content, sets the camera and creates the tile source, without which nothing is painted.
 * FetchTiles requests the tiles in view, while painting takes what is there and draws a grid for
 * the rest. Mouse and single-finger input run through PressAt, DragTo and Release, which share
 * press; pans, pinches and the wheel end in ZoomBy.
 */
#include "platform/ui/TileMap.h"

#include <numeric>

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>

#include "platform/core/Clock.h"
#include "platform/engine/Screen.h"

namespace velmor {
namespace {

// Past this level the same tiles are drawn larger instead of finer ones being asked for.
constexpr int DeepestTileLevel = 20;
constexpr int GridCellsPerTile = 6;
constexpr double TouchArea = 88;
constexpr double DragThreshold = 12;
constexpr double LongPressSeconds = 0.5;
constexpr double LevelsPerWheelNotch = 0.5;
// Bounds the painted image; a larger item gets a coarser image stretched over it.
constexpr int MaxSide = 4096;

double Distance(QPointF first, QPointF second) {
    return QLineF(first, second).length();
}

bool IsFinite(LatLng point) {
    return std::isfinite(point.latitude) && std::isfinite(point.longitude);
}

}  // namespace

TileMap::TileMap(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    // A drag that starts on the map pans the map, not the page around it.
    setKeepMouseGrab(true);
    setKeepTouchGrab(true);
    connect(this, &TileMap::lookChanged, this, &QQuickItem::update);
}

void TileMap::Open(const MapOptions& next) {
    // This also drops markers and circles, so they have to be added after Open, and indices from
    // before it no longer hold.
    Dismiss();
    options = next;
    camera = {.zoom = std::clamp(options.camera.zoom, options.minZoom, options.maxZoom),
              .bearing = options.camera.bearing};
    MoveCamera(options.camera.target);
    tiles.emplace(options.tileAddress);
}

void TileMap::Dismiss() {
    tiles.reset();
    markers.clear();
    circles.clear();
    // tappedMarker and press hold indices into markers, so they must go when the list does.
    tappedMarker.reset();
    press.reset();
    Changed();
}

void TileMap::FetchTiles() {
    if (!tiles || !isVisible()) return;
    auto inView = TilesInView();
    // Squares are relative to the middle of the view, so the distance from zero puts the most
    // central tiles first.
    std::ranges::sort(inView, {}, [](const PlacedTile& placed) { return Distance({}, placed.square.center()); });
    std::vector<MapTile> wanted;
    wanted.reserve(inView.size());
    for (const PlacedTile& placed : inView) wanted.push_back(placed.tile);
    if (tiles->Fetch(wanted)) update();
}

void TileMap::MoveCamera(LatLng target) {
    // A NaN stored in the centre would spread to every position worked out from the camera.
    if (!IsFinite(target)) return;
    camera.centre = MapCamera::ToWorld(target);
    Changed();
}

// Returns the marker's place in the list, which MoveMarker takes; adding more markers does not
// shift it.
int TileMap::AddMarker(MarkerOptions marker) {
    markers.push_back(std::move(marker));
    Changed();
    return static_cast<int>(markers.size()) - 1;
}

int TileMap::AddCircle(CircleOptions circle) {
    circles.push_back(circle);
    Changed();
    return static_cast<int>(circles.size()) - 1;
}

void TileMap::MoveMarker(int index, LatLng position) {
    if (index < 0 || index >= std::ssize(markers)) return;
    // exchange hands back the old position, so setting the same one again causes no repaint.
    if (std::exchange(markers[index].position, position) != position) Changed();
}

void TileMap::MoveCircle(int index, LatLng center) {
    if (index < 0 || index >= std::ssize(circles)) return;
    if (std::exchange(circles[index].center, center) != center) Changed();
}

QString TileMap::InfoTitle() const {
    // The title is empty while the tapped marker is out of view, but the marker stays chosen, so
    // panning back brings the title back.
    if (!tappedMarker || !boundingRect().intersects(AreaOf(markers[*tappedMarker]))) return {};
    return markers[*tappedMarker].title;
}

// The anchor is a fraction of the icon's area: on a 40 by 60 icon, (0.5, 0) is the point 20 from
// its left, on its top edge.
QPointF TileMap::InfoPoint() const {
    if (!tappedMarker) return {};
    const MarkerOptions& marker = markers[*tappedMarker];
    const QRectF area = AreaOf(marker);
    return area.topLeft() +
           QPointF(area.width() * marker.infoWindowAnchor.x, area.height() * marker.infoWindowAnchor.y);
}

void TileMap::Changed() {
    update();
    Q_EMIT viewChanged();
}

// The squares are relative to the view's middle and not turned; PaintGround applies the shift and
// the bearing.
std::vector<TileMap::PlacedTile> TileMap::TilesInView() const {
    if (size().isEmpty()) return {};
    // Zoom 3.4 rounds to level 3, which has 8 tiles a side, each drawn about 1.32 times as large
    // as at zoom 3.
    const int level = std::clamp(qRound(camera.zoom), 0, DeepestTileLevel);
    const int count = 1 << level;
    const double side = camera.WorldSize() / count;
    const QPointF middle = camera.centre * count;
    // The upright box around the turned view may take in tiles that lie outside its corners, but
    // misses none that show.
    const QRectF view = QTransform().rotate(camera.bearing).mapRect(boundingRect().translated(-Middle()));
    const QPointF first = middle + view.topLeft() / side;
    const QPointF last = middle + view.bottomRight() / side;

    std::vector<PlacedTile> inView;
    // Rows stop at the map's top and bottom, while columns wrap: with 8 columns, x of -1 fetches
    // column 7, yet its square stays left of column 0.
    for (int y = std::max(qFloor(first.y()), 0); y <= std::min(qFloor(last.y()), count - 1); ++y)
        for (int x = qFloor(first.x()); x <= qFloor(last.x()); ++x)
            inView.push_back(
                {{level, (x % count + count) % count, y}, {(QPointF(x, y) - middle) * side, QSizeF(side, side)}});
    return inView;
}

std::vector<int> TileMap::MarkerOrder() const {
    std::vector<int> order(markers.size());
    std::iota(order.begin(), order.end(), 0);
    // The index breaks ties, as the sort is not stable: markers of equal zIndex keep the order in
    // which they were added.
    std::ranges::sort(order, {}, [this](int index) { return std::pair(markers[index].zIndex, index); });
    return order;
}

QRectF TileMap::AreaOf(const MarkerOptions& marker) const {
    const Vector2 icon = marker.icon.Size();
    return {PlaceOf(marker.position) - QPointF(icon.x * marker.anchor.x, icon.y * marker.anchor.y),
            QSizeF(icon.x, icon.y)};
}

std::optional<int> TileMap::TitledMarkerAt(QPointF place) const {
    std::optional<int> nearest;
    double shortest = std::numeric_limits<double>::infinity();
    for (const int index : MarkerOrder()) {
        const QRectF drawn = AreaOf(markers[index]);
        // Small icons get a larger target around the same centre: 30 by 40 becomes 88 by 88, and
        // 100 by 40 becomes 100 by 88.
        QRectF touchable({}, drawn.size().expandedTo({TouchArea, TouchArea}));
        touchable.moveCenter(drawn.center());
        const double distance = Distance(place, drawn.center());
        // An equal distance passes, so of two markers with the same centre the later, drawn on
        // top, wins.
        if (markers[index].title.isEmpty() || !touchable.contains(place) || distance > shortest) continue;
        nearest = index;
        shortest = distance;
    }
    return nearest;
}

void TileMap::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) Changed();
}

void TileMap::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // A hidden map has no paint node, so showing it needs a fresh one.
    if (change == ItemVisibleHasChanged && data.boolValue) update();
    // The canvas takes another scale with the window, which leaves the item's own size as it is.
    if (change == ItemSceneChange && data.window)
        for (const auto resized : {&QWindow::widthChanged, &QWindow::heightChanged})
            connect(data.window, resized, this, &QQuickItem::update, Qt::UniqueConnection);
}

void TileMap::mousePressEvent(QMouseEvent* event) {
    PressAt(event->position());
}

void TileMap::mouseMoveEvent(QMouseEvent* event) {
    DragTo(event->position());
}

void TileMap::mouseReleaseEvent(QMouseEvent*) {
    Release();
}

void TileMap::touchEvent(QTouchEvent* event) {
    const auto& points = event->points();
    if (event->type() == QEvent::TouchCancel || points.isEmpty()) {
        press.reset();
    } else if (points.size() == 1) {
        const QPointF place = points[0].position();
        if (points[0].state() == QEventPoint::Pressed) return PressAt(place);
        if (points[0].state() == QEventPoint::Released) return Release();
        // The finger that a pinch left behind goes on panning.
        if (!press) press = Press{.last = place, .kind = Press::Kind::Pan};
        DragTo(place);
    } else {
        // A second finger ends the press, so lifting both fingers is no tap and drags no pin.
        press.reset();
        const QLineF now(points[0].position(), points[1].position());
        // When a finger lands or lifts, the pair may be a different one, so that event only
        // records the new line; zooming from the old one would make the map jump.
        const bool isSteady = !event->touchPointStates().testAnyFlags({QEventPoint::Pressed, QEventPoint::Released});
        // Fingers going from 100 to 200 apart give log2(2), one level in. A zero length has no
        // finite logarithm.
        if (isSteady && pinch.length() > 0 && now.length() > 0)
            ZoomBy(std::log2(now.length() / pinch.length()), pinch.center(), now.center());
        pinch = now;
    }
}

void TileMap::wheelEvent(QWheelEvent* event) {
    // A full notch is 120 units and zooms half a level; a fine wheel's 60 zooms a quarter.
    const double notches = event->angleDelta().y() / static_cast<double>(QWheelEvent::DefaultDeltasPerStep);
    ZoomBy(notches * LevelsPerWheelNotch, event->position(), event->position());
}

void TileMap::PressAt(QPointF place) {
    // The marker is settled here, so a later drag or release acts on the one first touched.
    press = Press{.last = place, .time = Clock::Time(), .marker = TitledMarkerAt(place)};
}

void TileMap::DragTo(QPointF place) {
    if (!press) return;
    if (press->kind == Press::Kind::Tap) {
        // last still holds the pressed point, so small steps add up: 8 away is still a tap, 12 is
        // a drag. The first step then covers the whole distance.
        if (Distance(place, press->last) < DragThreshold) return;
        const bool isLong = Clock::Time() - press->time >= LongPressSeconds;
        // Decided once for the whole drag. TitledMarkerAt skips markers without a title, so those
        // cannot be picked up.
        const bool picksUpPin = isLong && press->marker && markers[*press->marker].draggable;
        press->kind = picksUpPin ? Press::Kind::MovePin : Press::Kind::Pan;
    }

    const QPointF from = std::exchange(press->last, place);
    if (press->kind == Press::Kind::Pan) return ZoomBy(0, from, place);
    // The pin moves by the pointer's step, not to the pointer, so one caught off its anchor does
    // not jump.
    const QPointF offset = camera.OffsetOf(markers[*press->marker].position) + place - from;
    MoveMarker(*press->marker, MapCamera::FromWorld(camera.WorldAt(offset)));
}

void TileMap::Release() {
    const auto ended = std::exchange(press, std::nullopt);
    if (!ended || ended->kind != Press::Kind::Tap) return;
    // A tap on an empty place stores no marker, which clears the info title.
    tappedMarker = ended->marker;
    Q_EMIT viewChanged();
    if (!ended->marker) Q_EMIT tapped();
}

void TileMap::ZoomBy(double levels, QPointF from, QPointF to) {
    // The world point under from must be read before the zoom changes; Place then brings it under
    // to. At a zoom limit the point still follows, so a pinch can pan.
    const QPointF held = camera.WorldAt(from - Middle());
    camera.zoom = std::clamp(camera.zoom + levels, options.minZoom, options.maxZoom);
    camera.Place(held, to - Middle());
    Changed();
}

void TileMap::PaintGround(QPainter& painter) const {
    painter.save();
    painter.translate(Middle());
    painter.rotate(-camera.bearing);
    painter.setPen(QPen(gridColor, 2));
    for (const auto& [tile, square] : TilesInView()) {
        if (const auto patch = tiles->Find(tile)) {
            // Smoothed edges would let the ground shine through between the tiles.
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.drawImage(square, patch->image, patch->source);
            continue;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        // Lines sit at half cells so that they stay even across tiles: on a side of 300 they fall
        // at 25, 75 and so on to 275, and the next tile's first is again 50 further.
        for (int cell = 0; cell < GridCellsPerTile; ++cell) {
            const QPointF cross =
                square.topLeft() + QPointF(square.width(), square.height()) * (cell + 0.5) / GridCellsPerTile;
            painter.drawLine(QLineF(cross.x(), square.top(), cross.x(), square.bottom()));
            painter.drawLine(QLineF(square.left(), cross.y(), square.right(), cross.y()));
        }
    }
    painter.restore();
}

void TileMap::PaintShapes(QPainter& painter, double pixelRatio) const {
    painter.setPen(Qt::NoPen);
    for (const CircleOptions& circle : circles) {
        // The scale is taken at the circle's own latitude, as it differs from one to another.
        const double reach = circle.radiusMetres * camera.UnitsPerMetre(circle.center.latitude);
        const QRectF area(PlaceOf(circle.center) - QPointF(reach, reach), QSizeF(reach, reach) * 2);
        painter.setBrush(circle.fillColor.ToQt());
        if (area.intersects(boundingRect())) painter.drawEllipse(area);
    }
    // Drawn after the circles, so above them, and without the ground's rotation, so icons stay
    // upright.
    for (const int index : MarkerOrder()) {
        const QRectF area = AreaOf(markers[index]);
        if (!area.intersects(boundingRect())) continue;
        // Rendered at the screen's resolution: an icon 40 wide at a ratio of 2 gets 80 pixels.
        const QSize pixels = (area.size() * pixelRatio).toSize();
        painter.drawImage(area, markers[index].icon.Render(pixels.width(), pixels.height()).ToQt());
    }
}

void TileMap::ClearCorners(QPainter& painter) const {
    QPainterPath corners;
    // Under the path's default odd-even rule the rounded shape is a hole in the rectangle, so only
    // the corners are filled. The extra unit keeps the outer edge's smoothing off the image.
    corners.addRect(boundingRect().adjusted(-1, -1, 1, 1));
    corners.addRoundedRect(boundingRect(), radius, radius);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(corners, Qt::black);
}

QSGNode* TileMap::updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) {
    // The node is rebuilt each time, so returning null below leaves nothing on screen.
    delete previous;
    const double pixelRatio = Screen::Instance().PixelRatio();
    const QSize pixels = (size() * pixelRatio).toSize().boundedTo({MaxSide, MaxSide});
    if (!tiles || !isVisible() || pixels.isEmpty()) return nullptr;

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    QPainter painter(&image);
    // Taken from the real image size, not the pixel ratio, so that rounding and the MaxSide cap
    // still fill the image.
    painter.scale(pixels.width() / width(), pixels.height() / height());
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    PaintGround(painter);
    PaintShapes(painter, pixelRatio);
    if (radius > 0) ClearCorners(painter);
    painter.end();

    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(image));
    // Deleting the node at the next repaint then frees its texture too.
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(image.rect());
    node->setRect(boundingRect());
    return node;
}

}  // namespace velmor
