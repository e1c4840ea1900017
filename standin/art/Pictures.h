#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

/// The pictures that answers point to. A path says all there is to know about its picture, so nothing is stored.
/// Paths are relative ("cars/..."), and need no escaping in an address. Everything here may be called from any thread.
namespace standin::art {

inline constexpr int carColorCount = 10;
inline constexpr int backdropCount = 6;

/// A car before a night backdrop, as a JPEG of 1360 by 768. Colours and backdrops wrap round; the first colours are
/// red, white, blue, yellow and green.
QString CarPhotoPath(int visualModelId, int color, int backdrop = 0);
/// The car alone on a transparent ground, as a PNG of 1360 by 768.
QString CarCutoutPath(int visualModelId, int color);

enum class BannerKind { News, Vote, Scratch, Event, Campaign };

/// A JPEG of 712 by 240 that carries a short title.
QString BannerPath(BannerKind kind, const QString& title);

struct Picture {
    QByteArray bytes;
    QByteArray contentType;
};

/// The picture at a path made above, `width` pixels wide (at most 2048; 0 or less is its own width). None for any
/// other path.
std::optional<Picture> DrawPicture(const QString& path, int width = 0);

}  // namespace standin::art
