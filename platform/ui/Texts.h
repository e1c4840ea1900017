#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velmor {

/// The layouts' way to the captions: `Texts.get("garage")`.
class Texts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The text of a key in the current language; empty for an empty key.
    Q_INVOKABLE QString get(const QString& key) const;
};

}  // namespace velmor
