/*
 * Overloads GoogleTest's `PrintTo` for text, bytes and times.
 */
#pragma once

#include <ostream>

#include <QDateTime>
#include <QString>

// How GoogleTest shows Qt's value types in a failure.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Shows at most 2000 bytes; a line break appears as %0A and a percent sign as %25.
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"' << bytes.left(2000).toPercentEncoding(" !\"#$&'()*+,/:;<=>?@[]{}").toStdString() << '"';
}

inline void PrintTo(const QDateTime& time, std::ostream* out) {
    *out << time.toString(Qt::ISODateWithMs).toStdString();
}
