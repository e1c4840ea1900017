/*
 * Reads the compiled-in artwork, renders SVG layers into one image and encodes images as files.
 * Reading and listing both go through `Root`, which registers the resources first.
 */
#include "standin/art/Drawings.h"

#include <QBuffer>
#include <QDirIterator>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

/// Naming the resources keeps the linker from dropping them; Qt's macro works only outside any namespace.
static void LinkArtwork() {
    Q_INIT_RESOURCE(artwork);
}

namespace standin::art {
namespace {

QString Root() {
    LinkArtwork();
    return ":/artwork/";
}

QByteArray Encode(const QImage& image, const char* format, int quality) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return buffer.data();
}

}  // namespace

// Copies the bytes into an array of its own, so the result does not depend on the resource's
// memory.
QByteArray ReadArtwork(const QString& path) {
    const QByteArray bytes = QResource(Root() + path).uncompressedData();
    return {bytes.constData(), bytes.size()};
}

// Cuts the root off again, so that each path can be passed to `ReadArtwork` as it is.
QStringList ListArtwork(const QString& folder) {
    const QString root = Root();
    QStringList paths;
    for (QDirIterator files(root + folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        paths << files.next().mid(root.size());
    paths.sort();
    return paths;
}

// The first layer fixes the size and later ones are stretched to it. Without layers the image is
// null.
QImage Rasterize(const QByteArrayList& layers, int width) {
    QImage image;
    for (const QByteArray& layer : layers) {
        QSvgRenderer renderer(layer);
        if (image.isNull()) {
            QSize size = renderer.defaultSize();
            // Keeps the proportions: 1360 by 768 at width 680 becomes 680 by 384. A very flat
            // drawing still gets one row.
            if (width > 0) size = {width, std::max(1, qRound(1.0 * width * size.height() / size.width()))};
            image = QImage(size, QImage::Format_ARGB32_Premultiplied);
            // A new image holds undefined pixels until it is filled.
            image.fill(Qt::transparent);
        }
        QPainter painter(&image);
        renderer.render(&painter);
    }
    return image;
}

// Qt takes a higher PNG quality as less compression; the pixels are the same either way.
QByteArray EncodePng(const QImage& image) {
    constexpr int lightCompression = 80;  // Over loopback, time counts for more than size.
    return Encode(image, "PNG", lightCompression);
}

QByteArray EncodeJpeg(const QImage& image) {
    return Encode(image, "JPEG", 92);
}

}  // namespace standin::art
