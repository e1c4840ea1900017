#pragma once

#include <map>
#include <vector>

#include <QString>

namespace velmor {

/// Labelled tab-separated values: each line is a record of "label:value" fields.
class LTSV {
public:
    using Record = std::map<QString, QString>;

    LTSV() = default;
    explicit LTSV(const QString& text) { Parse(text); }

    /// Appends one record for each line.
    LTSV& Parse(const QString& text);
    QString ToString() const;

    /// A later field replaces one with the same label. A field without label or value counts as having neither.
    static Record ParseLine(const QString& line);
    static QString BuildLine(const Record& record);

    std::vector<Record> Records;
};

}  // namespace velmor
