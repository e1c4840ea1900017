#pragma once

#include <QQuickItem>

namespace velmor {

/// Stacks its visible children from the top and gives each the full width, or an equal share of it when there are
/// several columns. The children keep their own heights, and its height follows from them.
class Rows : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int columns MEMBER columns NOTIFY metricsChanged)
    Q_PROPERTY(qreal spacing MEMBER spacing NOTIFY metricsChanged)
    Q_PROPERTY(qreal padding MEMBER padding NOTIFY metricsChanged)
    /// Takes the place of `padding` above the first row, unless it is negative.
    Q_PROPERTY(qreal topPadding MEMBER topPadding NOTIFY metricsChanged)

public:
    explicit Rows(QQuickItem* parent = nullptr);
    ~Rows() override;

Q_SIGNALS:
    void metricsChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;

private:
    void Invalidate();

    int columns = 1;
    qreal spacing = 16;
    qreal padding = 0;
    qreal topPadding = -1;
    bool isPlacing = false;
};

}  // namespace velmor
