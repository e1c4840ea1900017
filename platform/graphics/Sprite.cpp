#include "platform/graphics/Sprite.h"

#include <QCache>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include "platform/core/AppWide.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace velmor {
namespace {

/// Rows and revisited screens draw the same pictures at the same sizes over and over.
struct DrawingCache {
    static constexpr qsizetype Bytes = 8 << 20;

    QHash<QString, QSize> naturalSizes;
    QCache<QString, Bitmap> drawn{Bytes};
};

Bitmap Draw(const QString& file, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(file).render(&painter);
    painter.end();
    return Bitmap(std::move(image));
}

/// The size that an SVG file gives itself. Reading the whole picture for it would cost as much as drawing it, so a
/// root element with whole pixel numbers for both sides is read alone; any other is left to the full reader.
QSize NaturalSize(const QString& file) {
    QFile source(file);
    if (source.open(QIODevice::ReadOnly)) {
        QXmlStreamReader reader(&source);
        if (reader.readNextStartElement() && reader.name() == u"svg") {
            bool isWidth = false;
            bool isHeight = false;
            const int width = reader.attributes().value("width").toInt(&isWidth);
            const int height = reader.attributes().value("height").toInt(&isHeight);
            if (isWidth && isHeight && width > 0 && height > 0) return {width, height};
        }
    }
    return QSvgRenderer(file).defaultSize();
}

}  // namespace

Sprite Sprite::Load(const QString& path) {
    Sprite sprite = TryLoad(path);
    if (!sprite) Log::Defect("The picture {0} is not found", path);
    return sprite;
}

Sprite Sprite::TryLoad(const QString& path) {
    const QString file = Resources::Locate(path);
    Sprite sprite;
    if (file.endsWith(".png")) sprite.bitmap = Bitmap(QImage(file));
    if (sprite.bitmap || file.endsWith(".svg")) sprite.path = path;
    return sprite;
}

Vector2 Sprite::Size() const {
    if (bitmap || path.isEmpty()) return {static_cast<float>(bitmap.Width()), static_cast<float>(bitmap.Height())};

    QSize& size = AppWide<DrawingCache>().naturalSizes[path];
    if (!size.isValid()) size = NaturalSize(Resources::Locate(path));
    return {static_cast<float>(size.width()), static_cast<float>(size.height())};
}

Bitmap Sprite::ToBitmap() const {
    return bitmap ? bitmap : Render(qRound(Size().x), qRound(Size().y));
}

Bitmap Sprite::Render(int width, int height) const {
    if (bitmap) return Bitmap(bitmap.ToQt().scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    if (path.isEmpty()) return {};

    auto& drawn = AppWide<DrawingCache>().drawn;
    const QString key = Format("{0}@{1}x{2}", path, width, height);
    if (const Bitmap* known = drawn.object(key)) return *known;

    Bitmap picture = Draw(Resources::Locate(path), {width, height});
    drawn.insert(key, new Bitmap(picture), qsizetype{4} * width * height);
    return picture;
}

}  // namespace velmor
