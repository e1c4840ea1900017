#pragma once

#include <QStringList>

#include "platform/core/Resources.h"

namespace velmor {

/// The cells of a shipped table, read without the app's own loader.
inline QList<QStringList> ShippedRows(const QString& table, int headerLines = 0) {
    const QStringList lines = Resources::LoadText("Tsv/" + table).value().split('\n', Qt::SkipEmptyParts);
    QList<QStringList> rows;
    for (const QString& line : lines.mid(headerLines)) rows << line.split('\t');
    return rows;
}

}  // namespace velmor
