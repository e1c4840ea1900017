#pragma once

#include <QByteArray>
#include <QString>

namespace velmor {

/// The text keys with which a screen reports on saving a picture.
struct GalleryTexts {
    const char* savedMessage;
    const char* savedTitle;
    const char* errorTitle;
};

/// Puts a picture file into the app's album and tells the player how it went; no bytes count as a failure. "{0}" in
/// the name stands for the local time.
void SaveToGallery(const QByteArray& bytes, const QString& fileName, GalleryTexts texts);

}  // namespace velmor
