#pragma once

#include <QImage>
#include <QLineF>
#include <QQuickItem>

namespace velmor {

/// A picture that can be rubbed away, and knows how much of it is gone. The `ScratchPad` around it does the rubbing;
/// code listens through the `ScratchSurface` handle.
class ScratchCover : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// The resource path of a shipped picture, which is stretched over the item. Setting it makes the cover whole.
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY sourceChanged)
    /// The erased share of the picture, from 0 to 1. What was transparent from the start does not count.
    Q_PROPERTY(qreal progress READ Progress NOTIFY progressChanged)

public:
    explicit ScratchCover(QQuickItem* parent = nullptr);

    QString Source() const { return source; }
    void SetSource(const QString& path);
    qreal Progress() const { return whole > 0 ? static_cast<qreal>(erased) / static_cast<qreal>(whole) : 0; }

    /// Erases along a line, given in the item's coordinates, with a round brush.
    void Erase(QLineF stroke, qreal brushSize);

Q_SIGNALS:
    void sourceChanged();
    void progressChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override;

private:
    QString source;
    QImage foil;
    // Sums of the pixels' opacity.
    qint64 whole = 0;
    qint64 erased = 0;
};

}  // namespace velmor
