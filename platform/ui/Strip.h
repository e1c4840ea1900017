#pragma once

#include <QQuickItem>

namespace velmor {

/// What a child of `Strip` may ask of it.
class StripAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    /// The child takes the width that the others leave, shared with any other child that fills.
    Q_PROPERTY(bool fill MEMBER fill NOTIFY fillChanged)

public:
    explicit StripAttached(QObject* child);

    bool Fills() const { return fill; }

Q_SIGNALS:
    void fillChanged();

private:
    bool fill = false;
};

/// Lays its visible children out side by side from the left, `spacing` apart, each at its own width and height and
/// centred on the strip's height, which is that of its tallest child. The children that fill share the width that the
/// others leave, and have none when they leave none. Its width is its parent's to give. It does the work of a one-row
/// layout for a line of a list that is made again and again, at a fraction of that layout's cost.
class Strip : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(velmor::StripAttached)
    Q_PROPERTY(qreal spacing MEMBER spacing NOTIFY spacingChanged)

public:
    explicit Strip(QQuickItem* parent = nullptr);
    ~Strip() override;

    static StripAttached* qmlAttachedProperties(QObject* child);

Q_SIGNALS:
    void spacingChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;

private:
    friend StripAttached;

    /// The child's attached properties, or null when it has none.
    static StripAttached* AttachedTo(const QQuickItem& child);
    static bool Fills(const QQuickItem& child);
    /// Places the children at the next polish.
    void Invalidate();
    /// Takes the height of the tallest child shown at once, so that what lies below can be placed in the same pass,
    /// then places the children at the next polish.
    void Resize();

    qreal spacing = 0;
    bool isPlacing = false;
};

}  // namespace velmor
