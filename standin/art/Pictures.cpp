/*
 * Writes everything about a picture into its path, and later draws the picture from that path
 * alone. The path functions and the patterns in `DrawPicture` are two halves of one format and
 * must change together. Cars are layered from SVG drawings, with the paint filled in as text
 * before rendering; banners get their title painted on afterwards.
 */
#include "standin/art/Pictures.h"

#include <QPainter>
#include <QRegularExpression>

#include "standin/art/Drawings.h"

namespace standin::art {
namespace {

constexpr int maxWidth = 2048;
// Shared by encoding and decoding. This alphabet has only letters, digits, '-' and '_', which the
// banner pattern accepts.
constexpr auto titleEncoding = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
constexpr std::array<const char*, carColorCount> paints = {"#E5323F", "#E4E8F2", "#2F66F0", "#FFC21F", "#22B584",
                                                           "#363C50", "#FF7A22", "#8A55E8", "#98A2B8", "#FF7DB8"};

// The remainder of a negative number is negative in C++, so `count` is added before the second
// division: with 10 colours, -1 becomes 9 and 23 becomes 3.
int Wrapped(int value, int count) {
    return (value % count + count) % count;
}

QByteArray CarLayer(const QString& model, int color) {
    QByteArray car = ReadArtwork("cars/" + model + ".svg");
    if (car.isEmpty()) car = ReadArtwork("cars/1.svg");  // A model newer than the table still gets a picture.
    return car.replace("{paint}", paints.at(Wrapped(color, carColorCount)));
}

/// Sets the title beside the banner's car, as large as fits.
void WriteTitle(QImage& banner, const QString& title) {
    constexpr int flags = Qt::AlignVCenter | Qt::TextWordWrap;
    constexpr int ownWidth = 712;
    constexpr QRect box(28, 76, 372, 140);

    QPainter painter(&banner);
    // Lets the box and font sizes stay in units of a banner 712 wide; at 1424 pixels everything
    // doubles.
    const double scale = 1.0 * banner.width() / ownWidth;
    painter.scale(scale, scale);
    QFont font("M PLUS 1");
    font.setBold(true);
    // Tries 44, 40 and so on down to 20 pixels. If not even 20 fits, it is used all the same.
    for (int size = 44; size >= 20; size -= 4) {
        font.setPixelSize(size);
        painter.setFont(font);
        if (box.contains(painter.boundingRect(box, flags, title))) break;
    }
    painter.setPen(QColor(0xF2F4FA));
    painter.drawText(box, flags, title);
}

}  // namespace

// Wrapping here gives equal pictures equal paths: model 7, colour -1 and backdrop 8 make
// "cars/7-9-2.jpg".
QString CarPhotoPath(int visualModelId, int color, int backdrop) {
    return QString::asprintf("cars/%d-%d-%d.jpg", visualModelId, Wrapped(color, carColorCount),
                             Wrapped(backdrop, backdropCount));
}

QString CarCutoutPath(int visualModelId, int color) {
    return QString::asprintf("cars/%d-%d.png", visualModelId, Wrapped(color, carColorCount));
}

QString BannerPath(BannerKind kind, const QString& title) {
    return QString::asprintf("banners/%d-%s.jpg", static_cast<int>(kind),
                             title.toUtf8().toBase64(titleEncoding).constData());
}

std::optional<Picture> DrawPicture(const QString& path, int width) {
    const auto match = [&](const char* pattern) {
        return QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(pattern))).match(path);
    };
    // Limits only the upper end; 0 and negative widths go on to `Rasterize`, which takes them as
    // the drawing's own size.
    width = std::min(width, maxWidth);

    if (const auto photo = match(R"(cars/(-?\d+)-(\d+)-(\d+)\.jpg)"); photo.hasMatch()) {
        const QByteArray backdrop = ReadArtwork("backdrops/" + photo.captured(3) + ".svg");
        // An unknown backdrop yields no picture, unlike an unknown model, which `CarLayer`
        // replaces.
        if (backdrop.isEmpty()) return std::nullopt;
        const QByteArray car = CarLayer(photo.captured(1), photo.captured(2).toInt());
        return Picture{EncodeJpeg(Rasterize({backdrop, car}, width)), "image/jpeg"};
    }
    if (const auto cutout = match(R"(cars/(-?\d+)-(\d+)\.png)"); cutout.hasMatch()) {
        const QByteArray car = CarLayer(cutout.captured(1), cutout.captured(2).toInt());
        return Picture{EncodePng(Rasterize({car}, width)), "image/png"};
    }
    if (const auto banner = match(R"(banners/(\d+)-([\w-]*)\.jpg)"); banner.hasMatch()) {
        const QByteArray ground = ReadArtwork("banners/" + banner.captured(1) + ".svg");
        if (ground.isEmpty()) return std::nullopt;
        QImage image = Rasterize({ground}, width);
        WriteTitle(image, QString::fromUtf8(QByteArray::fromBase64(banner.captured(2).toLatin1(), titleEncoding)));
        return Picture{EncodeJpeg(image), "image/jpeg"};
    }
    return std::nullopt;
}

}  // namespace standin::art
