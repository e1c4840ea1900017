#pragma once

#include <stdexcept>
#include <vector>

#include <QStringList>

namespace velmor {

/// A shipped table that is missing or has a cell that does not parse.
class TsvError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The cells of one line. A cell that is missing, or is not the number asked for, raises `TsvError`.
struct TsvRow {
    QStringList cells;

    QString Text(int column) const;
    int Int(int column) const;
    quint64 UInt64(int column) const;
};

namespace CsvLoader {

/// The rows of a tab-separated resource after `skipLines` header lines. The first row fixes the number of columns,
/// and a later line with fewer is skipped. Raises `TsvError` when there is no such resource.
std::vector<TsvRow> LoadTsv(const QString& path, int skipLines);
/// The same from the text; `path` only names it in the log.
std::vector<TsvRow> ParseTsv(const QString& path, const QString& text, int skipLines);

/// Replaces the table of `T` with one row for each line, filled by `fill`. After a `TsvError` it is as it was.
template <class T, class Fill>
void LoadTable(const std::vector<TsvRow>& lines, Fill fill) {
    std::vector<T> rows(lines.size(), T::Create());
    for (size_t i = 0; i < lines.size(); ++i) fill(rows[i], lines[i]);
    T::ReplaceAll(std::move(rows));
}

}  // namespace CsvLoader

}  // namespace velmor
