/*
 * Reads tab-separated resources into rows of text cells, which are converted only when a caller
 * asks for a column. LoadTsv fetches the text and hands it to ParseTsv; a table's loader then
 * pulls cells by number through TsvRow. Missing resources, absent cells and malformed numbers all
 * surface as TsvError, while short lines are only logged and dropped.
 */
#include "model/master/CsvLoader.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace velmor {
namespace {

template <class Number>
Number Parsed(const QString& cell, Number (QString::*parse)(bool*, int) const) {
    // The flag tells a real 0 from the 0 that Qt returns for unreadable text.
    bool isNumber = false;
    const Number number = (cell.*parse)(&isNumber, 10);
    if (!isNumber) throw TsvError(Format("The cell \"{0}\" of a shipped table is not a number", cell).toStdString());
    return number;
}

}  // namespace

QString TsvRow::Text(int column) const {
    if (column >= cells.size())
        throw TsvError(
            Format("The line \"{0}\" of a shipped table has no cell {1}", cells.join('\t'), column).toStdString());
    return cells[column];
}

int TsvRow::Int(int column) const {
    return Parsed(Text(column), &QString::toInt);
}

quint64 TsvRow::UInt64(int column) const {
    return Parsed(Text(column), &QString::toULongLong);
}

std::vector<TsvRow> CsvLoader::LoadTsv(const QString& path, int skipLines) {
    const auto text = Resources::LoadText(path);
    if (!text) throw TsvError("The shipped table " + path.toStdString() + " is missing");
    return ParseTsv(path, *text, skipLines);
}

std::vector<TsvRow> CsvLoader::ParseTsv(const QString& path, const QString& text, int skipLines) {
    const QString body = text.trimmed().remove('\r');
    if (body.isEmpty()) return {};

    // The line feed appended here leaves an empty last line, which a table of several columns skips with a warning.
    // It never fixes the columns itself: a table of headers alone has no rows.
    const QStringList lines = (body + '\n').split('\n');
    // The appended empty line is not counted: two real lines split into three entries, so skipping
    // two leaves nothing.
    if (skipLines >= lines.size() - 1) return {};
    std::vector<TsvRow> rows;
    for (qsizetype index = skipLines; index < lines.size(); ++index) {
        QStringList cells = lines[index].split('\t');
        // The first row is taken whatever its width, and later rows may be wider but not narrower.
        if (rows.empty() || cells.size() >= rows.front().cells.size())
            rows.push_back({std::move(cells)});
        else
            Log::Warning("Inport TSV {0}: Skip line {1} because of lack of columns. String: {2}", path, index,
                         lines[index]);
    }
    return rows;
}

}  // namespace velmor
