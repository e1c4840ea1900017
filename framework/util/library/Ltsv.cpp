/*
 * Reads LTSV text into records and writes them back, with ParseLine and BuildLine handling a line
 * each way. Records are ordered maps, so fields come out sorted by label, not in the order read.
 */
#include "framework/util/library/Ltsv.h"

namespace velmor::LTSV {

Ltsv& Ltsv::Parse(const QString& text) {
    for (const QString& line : text.trimmed().replace("\r\n", "\n").split('\n')) Records.push_back(ParseLine(line));
    return *this;
}

QString Ltsv::ToString() const {
    QStringList lines;
    for (const Record& record : Records) lines << BuildLine(record);
    return lines.join('\n');
}

Ltsv::Record Ltsv::ParseLine(const QString& line) {
    Record record;
    for (const QString& field : line.split('\t')) {
        // Cuts at the first colon only: "time:12:30" gives "time" and "12:30".
        const QString label = field.section(':', 0, 0);
        const QString value = field.section(':', 1);
        const bool isWhole = !label.isEmpty() && !value.isEmpty();
        // Fields lacking either half share one entry under the empty label.
        record[isWhole ? label : QString()] = isWhole ? value : QString();
    }
    return record;
}

QString Ltsv::BuildLine(const Record& record) {
    QStringList fields;
    for (const auto& [label, value] : record) fields << label + ':' + value;
    return fields.join('\t');
}

}  // namespace velmor::LTSV
