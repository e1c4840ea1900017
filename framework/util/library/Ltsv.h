#pragma once

#include <map>
#include <vector>

#include <QString>

namespace velmor::LTSV {

/// Labelled tab-separated values: each line is a record of "label:value" fields.
class Ltsv {
public:
    using Record = std::map<QString, QString>;

    Ltsv() = default;
    explicit Ltsv(const QString& text) { Parse(text); }

    /// Appends one record for each line.
    Ltsv& Parse(const QString& text);
    QString ToString() const;

    /// A later field replaces one with the same label. A field without label or value counts as having neither.
    static Record ParseLine(const QString& line);
    static QString BuildLine(const Record& record);

    std::vector<Record> Records;
};

}  // namespace velmor::LTSV
