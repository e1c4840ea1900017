/*
 * Draws map tiles from arithmetic alone: what stands at a place follows from its coordinates, so
 * tiles painted separately fit together and nothing is kept between requests. ServeMapTile checks
 * the path, then a Tile works out its corner and cell size, paints lots, roads and rivers in a
 * fixed order, and hands over the image to be encoded as PNG.
 */
#include "standin/services/MapTiles.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include "standin/art/Drawings.h"

namespace standin {
namespace {

constexpr int TilePixels = 512;
constexpr int DeepestZoom = 22;
/// The zoom at which one tile holds one city block. Positions below are measured in blocks.
constexpr int BlockZoom = 18;
/// No street strays further than this from its place on the grid.
constexpr double LargestBend = 5;
constexpr double SmallestCellPixels = 28;
constexpr double BlocksBetweenRivers = 56;

// The colours carry no alpha byte: QColor ignores it in a QRgb and makes the colour opaque.
constexpr QRgb Ground = 0x11'1624;
constexpr QRgb Building = 0x17'1D2E;
constexpr QRgb Park = 0x14'2B29;
constexpr QRgb Water = 0x0F'2740;

struct RoadClass {
    /// One runs along every so many cells.
    int every;
    QRgb color;
    double width;
};
constexpr RoadClass Lane{1, 0x23'2B42, 3};
constexpr RoadClass Avenue{4, 0x33'3E5E, 6};
constexpr RoadClass Expressway{16, 0x6B'5526, 9};

/// The same arbitrary number from 0 to 99 for a cell, whichever tile asks.
int Luck(qint64 column, qint64 row, quint64 salt) {
    // Signed coordinates become unsigned before they are multiplied, so negative ones wrap around
    // without overflow. The salt keeps different questions about one cell apart.
    quint64 mixed = (column * 0x9E3779B97F4A7C15ULL) ^ (row * 0xC2B2AE3D27D4EB4FULL) ^ (salt * 0x165667B19E3779F9ULL);
    mixed = (mixed ^ (mixed >> 31)) * 0xD6E8FEB86659FD93ULL;
    return static_cast<int>((mixed >> 33) % 100);
}

/// Paints a bent grid of cells. A cell is one block, or from afar a square of 4, 16, ... blocks a side.
class Tile {
public:
    // `scale` must stay declared before `corner`, since Side() reads it. At zoom 14 a block has
    // 512 / 16 = 32 pixels and the cell stays 1; at zoom 13 it has 16, so the cell grows to 4
    // blocks, or 64 pixels.
    Tile(int zoom, int x, int y) : scale(std::ldexp(TilePixels, zoom - BlockZoom)), corner(QPointF(x, y) * Side()) {
        while (cell * scale < SmallestCellPixels) cell *= 4;
        // A new QImage holds arbitrary pixels until it is filled.
        image.fill(QColor(Ground));
    }

    QImage Paint() {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // Lots come first, while no pen is set; after the roads they would get outlines. Rivers
        // then cover the lanes, while avenues and expressways cross above them.
        ForEachCell([&](qint64 column, qint64 row) { PaintLot(painter, column, row); });
        PaintRoads(painter, Lane);
        PaintRivers(painter);
        PaintRoads(painter, Avenue);
        PaintRoads(painter, Expressway);
        return image;
    }

private:
    double Side() const { return TilePixels / scale; }

    /// The pixel of a position given in cells.
    QPointF At(double column, double row) const {
        const double x = column * cell;
        const double y = row * cell;
        // The bend depends on the place on the map, not on the tile, so neighbours agree on it. It
        // reaches at most 3.5 + 0.5 = 4 blocks along an axis and must stay within LargestBend.
        const QPointF bend(3.5 * std::sin(y / 13) + 0.5 * std::sin(y / 3.1 + x / 7),
                           3.5 * std::sin(x / 17) + 0.5 * std::sin(x / 3.7 - y / 9));
        return (QPointF(x, y) + bend - corner) * scale;
    }

    void ForEachCell(const std::function<void(qint64, qint64)>& paint) const {
        // Takes in cells that bend into the tile from outside. With an edge at 0, a side of 1 and
        // cells of 1 block, the range is -6 to 7.
        const auto first = [&](double edge) { return qint64(std::floor((edge - LargestBend) / cell)) - 1; };
        const auto last = [&](double edge) { return qint64((edge + Side() + LargestBend) / cell) + 1; };
        for (qint64 row = first(corner.y()); row <= last(corner.y()); ++row)
            for (qint64 column = first(corner.x()); column <= last(corner.x()); ++column) paint(column, row);
    }

    void PaintLot(QPainter& painter, qint64 column, qint64 row) const {
        const auto fill = [&](QRgb color, double left, double top, double side) {
            const double x = double(column) + left;
            const double y = double(row) + top;
            painter.setBrush(QColor(color));
            painter.drawPolygon(QPolygonF({At(x, y), At(x + side, y), At(x + side, y + side), At(x, y + side)}));
        };
        if (Luck(column, row, 1) < 7) return fill(Park, 0, 0, 1);
        for (const int quarter : {0, 1, 2, 3}) {
            if (Luck(column, row, 4 + quarter) < 70)
                fill(Building, quarter % 2 ? 0.54 : 0.12, quarter < 2 ? 0.12 : 0.54, 0.34);
        }
    }

    void PaintRoads(QPainter& painter, const RoadClass& road) const {
        const double width = road.width * std::clamp(cell * scale / 64, 0.6, 4.0);
        painter.setPen(QPen(QColor(road.color), width, Qt::SolidLine, Qt::RoundCap));
        ForEachCell([&](qint64 column, qint64 row) {
            const auto isBuilt = [&](qint64 line, int salt) {
                // Lines are counted in cells, so with cells of 4 blocks an avenue follows each
                // sixteenth block. Lanes instead miss about 18 in 100 stretches.
                return road.every > 1 ? line % road.every == 0 : Luck(column, row, salt) < 82;
            };
            const auto x = double(column);
            const auto y = double(row);
            // A cell draws just its top and left edges; the neighbours below and to the right
            // supply the others.
            if (isBuilt(row, 2)) painter.drawLine(At(x, y), At(x + 1, y));
            if (isBuilt(column, 3)) painter.drawLine(At(x, y), At(x, y + 1));
        });
    }

    void PaintRivers(QPainter& painter) const {
        constexpr int Segments = 32;
        // From zoom 11 outward a cell spans 16 blocks or more, and rivers are left out.
        if (cell > 4) return;
        painter.setPen(QPen(QColor(Water), 1.3 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // One river more on either side covers those that sway into the tile, by up to 11 blocks.
        const auto first = qint64(corner.x() / BlocksBetweenRivers) - 1;
        const auto last = qint64((corner.x() + Side()) / BlocksBetweenRivers) + 1;
        for (qint64 river = first; river <= last; ++river) {
            QPolygonF course;
            for (int i = 0; i <= Segments; ++i) {
                const double y = corner.y() - 1 + (Side() + 2) * i / Segments;
                const double x = double(river) * BlocksBetweenRivers + 11 * std::sin(y / 12 + double(river));
                course << (QPointF(x, y) - corner) * scale;
            }
            painter.drawPolyline(course);
        }
    }

    /// Pixels to a block.
    const double scale;
    const QPointF corner;
    double cell = 1;
    QImage image{TilePixels, TilePixels, QImage::Format_RGB32};
};

}  // namespace

HttpResponse ServeMapTile(const QString& path) {
    const auto match = QRegularExpression(R"(^(\d{1,2})/(\d{1,8})/(\d{1,8})\.png$)").match(path);
    const int zoom = match.captured(1).toInt();
    const int x = match.captured(2).toInt();
    const int y = match.captured(3).toInt();
    // The zoom is tested before the shift, which keeps the shift at 22 or less. At zoom 1 the
    // valid coordinates are 0 and 1.
    if (!match.hasMatch() || zoom > DeepestZoom || std::max(x, y) >= 1 << zoom) return HttpResponse::Error(404);
    return HttpResponse::Of("image/png", art::EncodePng(Tile(zoom, x, y).Paint()));
}

}  // namespace standin
