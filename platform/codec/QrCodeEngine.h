#pragma once

#include <optional>

#include <QImage>
#include <QString>

namespace velmor {

/// What draws and reads QR codes. It lives in a library of its own, velmor-qrcode, which is opened when a code is first
/// drawn or read: linked to the app, the code library would be loaded and relocated at every start, before the first
/// frame, for the few screens that show or scan a code. Only Qt's types cross between the two.
class QrCodeEngine {
public:
    virtual ~QrCodeEngine() = default;

    /// As `QrCode::Encode`; a null image, and why in `error`, when the code cannot be drawn.
    virtual QImage Encode(const QString& text, int width, int height, int margin, QString& error) = 0;
    /// As `QrCode::Decode`, of a greyscale picture.
    virtual std::optional<QString> Decode(const QImage& grey) = 0;

    /// The engine of the library beside the executable; null when it cannot be opened, which is a defect.
    static QrCodeEngine* Get();
};

}  // namespace velmor
