#pragma once

#include <QQuickItem>

namespace velmor {

/// What a child of `Rows` may ask of it. A row of a long list hides its content while `Rows.inView` is false, because
/// the renderer spends time on every visible item, however far it is scrolled out of sight; a row that is scrolled
/// through also takes its content out of the scene (`parent: inView ? row : null`), since at each frame of a scroll
/// the renderer visits every item in the scene, shown or not.
class RowsAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool inView MEMBER inView NOTIFY inViewChanged)

public:
    using QObject::QObject;

    void SetInView(bool value) {
        if (std::exchange(inView, value) != value) Q_EMIT inViewChanged();
    }

Q_SIGNALS:
    void inViewChanged();

private:
    bool inView = true;
};

/// Stacks its visible children from the top and gives each the full width, or an equal share of it when there are
/// several columns. The children keep their own heights, and its height follows from them.
class Rows : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(velmor::RowsAttached)
    Q_PROPERTY(int columns MEMBER columns NOTIFY metricsChanged)
    Q_PROPERTY(qreal spacing MEMBER spacing NOTIFY metricsChanged)
    Q_PROPERTY(qreal padding MEMBER padding NOTIFY metricsChanged)
    /// Takes the place of `padding` above the first row, unless it is negative.
    Q_PROPERTY(qreal topPadding MEMBER topPadding NOTIFY metricsChanged)
    /// The part that is scrolled into view; all of it while this is not set.
    Q_PROPERTY(QRectF view MEMBER view NOTIFY viewChanged)

public:
    explicit Rows(QQuickItem* parent = nullptr);
    ~Rows() override;

    static RowsAttached* qmlAttachedProperties(QObject* child) { return new RowsAttached(child); }

Q_SIGNALS:
    void metricsChanged();
    void viewChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;

private:
    /// The width of a column, which every child shown is given.
    qreal CellWidth() const;
    void Invalidate();
    void TellWhatIsInView();

    int columns = 1;
    qreal spacing = 16;
    qreal padding = 0;
    qreal topPadding = -1;
    QRectF view;
    bool isPlacing = false;
};

}  // namespace velmor
