#pragma once

#include <map>
#include <optional>
#include <vector>

#include <QImage>

#include "platform/device/HttpRequest.h"

namespace velmor {

/// One square of a grid that has 2^level of them on each side.
struct MapTile {
    int level = 0;
    int x = 0;
    int y = 0;

    auto operator<=>(const MapTile&) const = default;
};

/// Downloads the tiles that one map shows, into a memory cache that all maps share.
class MapTiles {
public:
    /// A part of a picture.
    struct Patch {
        QImage image;
        QRectF source;
    };

    /// `address` holds "{z}", "{x}" and "{y}".
    explicit MapTiles(QString address) : address(std::move(address)) {}

    /// Call once a frame with the tiles in view, the most urgent first: downloads of others are dropped. A tile that
    /// failed is asked for again after a while. True when one has arrived.
    bool Fetch(const std::vector<MapTile>& wanted);

    /// The tile, or meanwhile its share of a coarser one.
    std::optional<Patch> Find(MapTile tile) const;

private:
    QString AddressOf(MapTile tile) const;
    bool Take(MapTile tile, const HttpResponse& response);

    QString address;
    std::map<MapTile, HttpRequest> downloads;
    /// In frame time.
    std::map<MapTile, double> retryTimes;
};

}  // namespace velmor
