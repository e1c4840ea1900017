/*
 * Paints the back of a card at a fixed size: a rounded white ground, a coloured band and four
 * centred lines of text.
 */
#include "standin/art/SpareCard.h"

#include <QImage>
#include <QPainter>

#include "standin/art/Drawings.h"
#include "standin/services/TextDetection.h"

namespace standin::art {

QByteArray DrawSpareCard() {
    QImage image(580, 366, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(image.rect(), 26, 26);
    painter.fillRect(0, 32, image.width(), 72, QColor(0xFFB511));

    // Centres a line on the height `middle`, in a strip twice the font size high. The first call
    // covers 32 to 104, exactly the band.
    const auto print = [&](const QString& text, int middle, int size) {
        QFont font("M PLUS 1", -1, QFont::Bold);
        font.setPixelSize(size);
        painter.setFont(font);
        painter.setPen(QColor(0x0B0E17));
        painter.drawText(QRect(0, middle - size, image.width(), 2 * size), Qt::AlignCenter, text);
    };
    print("ZELVATAG", 68, 36);
    print("ACCESS CODE", 140, 18);
    // Takes the code from text detection, so that the card and the service agree.
    print(TextDetection::PrintedAccessCode(), 183, 36);
    print("HARROWLINDE", 320, 18);
    return EncodePng(image);
}

}  // namespace standin::art
