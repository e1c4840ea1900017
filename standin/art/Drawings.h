#pragma once

#include <QByteArray>
#include <QImage>
#include <QStringList>

/// The files that artwork.py compiles into the stand-in, and how they become pixels. Drawing text needs a
/// `QGuiApplication`.
namespace standin::art {

/// Empty when there is no such file.
QByteArray ReadArtwork(const QString& path);
/// The paths of the files at any depth below a folder, sorted.
QStringList ListArtwork(const QString& folder);

/// SVG documents drawn over each other, in the shape of the first. A `width` of 0 or less is its own.
QImage Rasterize(const QByteArrayList& layers, int width = 0);

QByteArray EncodePng(const QImage& image);
QByteArray EncodeJpeg(const QImage& image);

}  // namespace standin::art
