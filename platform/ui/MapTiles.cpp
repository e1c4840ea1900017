/*
 * Supplies one map with tile pictures. Once a frame Fetch collects finished downloads, drops those
 * out of view and starts new ones; Take decodes each response into an app-wide cache keyed by full
 * address. Find reads that cache alone, while downloads and retry times belong to each map.
 */
#include "platform/ui/MapTiles.h"

#include <QCache>

#include "platform/core/AppWide.h"
#include "platform/core/Clock.h"
#include "platform/graphics/Bitmap.h"

namespace velmor {
namespace {

constexpr size_t MaxDownloads = 4;
constexpr double TimeoutSeconds = 20;
constexpr double RetrySeconds = 10;
constexpr int CoarserLevels = 4;
constexpr int MaxTileSide = 512;
// An image is entered at the default cost of 1, so this counts tiles: at up to 512 x 512 pixels of
// 4 bytes, 1 MiB each, they need at most 48 MiB.
constexpr int CachedTiles = 48;
/// Fewer than are kept, so that the tiles of a vast view never push each other out.
constexpr size_t MaxWantedTiles = 32;

struct TileCache {
    QCache<QString, QImage> images{CachedTiles};
};

}  // namespace

bool MapTiles::Fetch(const std::vector<MapTile>& wanted) {
    bool hasArrived = false;
    for (auto each = downloads.begin(); each != downloads.end();) {
        const auto& [tile, request] = *each;
        const bool isOver = !request.keepWaiting();
        if (isOver) hasArrived |= Take(tile, request.Result());
        // Take comes before the erase because `tile` and `request` refer into the entry. A
        // finished download is kept even if its tile has just left the view.
        each = isOver || std::ranges::find(wanted, tile) == wanted.end() ? downloads.erase(each) : std::next(each);
    }

    std::erase_if(retryTimes, [](const auto& entry) { return entry.second <= Clock::Time(); });
    for (const MapTile& tile : std::span(wanted).first(std::min(wanted.size(), MaxWantedTiles))) {
        if (downloads.size() >= MaxDownloads) break;
        if (downloads.contains(tile) || retryTimes.contains(tile)) continue;
        // Asking the cache also marks the tile as recently used, which keeps tiles in view from
        // being the first to go.
        if (const QString url = AddressOf(tile); !AppWide<TileCache>().images.object(url))
            downloads.emplace(tile, HttpRequest::Get(url, TimeoutSeconds));
    }
    return hasArrived;
}

bool MapTiles::Take(MapTile tile, const HttpResponse& response) {
    QImage image = response.IsSuccess() ? Bitmap::Decode(response.body).ToQt() : QImage();
    if (image.isNull()) {
        retryTimes[tile] = Clock::Time() + RetrySeconds;
        return false;
    }
    if (std::max(image.width(), image.height()) > MaxTileSide)
        image = image.scaled(MaxTileSide, MaxTileSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    AppWide<TileCache>().images.insert(AddressOf(tile), new QImage(std::move(image)));
    return true;
}

std::optional<MapTiles::Patch> MapTiles::Find(MapTile tile) const {
    // For x 13, y 6 at level 5, a hit two levels up is tile 3, 1 at level 3. It has 4 shares a
    // side, so a 512-pixel image gives the 128-pixel square at (128, 256).
    for (int up = 0; up <= std::min(CoarserLevels, tile.level); ++up) {
        const QImage* image =
            AppWide<TileCache>().images.object(AddressOf({tile.level - up, tile.x >> up, tile.y >> up}));
        if (!image) continue;
        const int shares = 1 << up;
        const QSizeF share = QSizeF(image->size()) / shares;
        return Patch{*image, {QPointF(tile.x % shares * share.width(), tile.y % shares * share.height()), share}};
    }
    return std::nullopt;
}

QString MapTiles::AddressOf(MapTile tile) const {
    return QString(address)
        .replace(QLatin1String("{z}"), QString::number(tile.level))
        .replace(QLatin1String("{x}"), QString::number(tile.x))
        .replace(QLatin1String("{y}"), QString::number(tile.y));
}

}  // namespace velmor
