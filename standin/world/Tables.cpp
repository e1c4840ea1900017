/*
 * Reads the tab-separated tables that ship with the app and keeps them for the rest of the
 * process. `ReadCells` splits a table into text cells, and `ReadTables` picks the columns the
 * server needs by position, so a change in a table's column order has to be followed here.
 */
#include "standin/world/Tables.h"

#include <stdexcept>

#include "platform/core/Resources.h"

namespace standin {
namespace {

std::vector<Tables::Row> ReadRows(const QString& table, int nameCell, int headerLines = 0) {
    std::vector<Tables::Row> rows;
    for (const auto& cells : ReadCells(table, headerLines)) rows.push_back({cells[0].toInt(), cells[nameCell]});
    return rows;
}

Tables ReadTables() {
    Tables tables;
    tables.levels = ReadRows("levels", 1, 1);
    tables.courses = ReadRows("course_timeAttack", 1);
    tables.areas = ReadRows("area_avatar", 1);
    tables.auraMotifs = ReadRows("auramotif", 1);
    tables.icons = ReadRows("user_icon", 1);
    tables.tracks = ReadRows("bgm", 5, 1);
    tables.candidates = ReadRows("vote", 3);
    for (const auto& cells : ReadCells("car_models", 1)) {
        // Such a row is left out altogether, whereas the tenth cell only sets `inTimeAttack`.
        if (cells[8] == "0") continue;
        tables.models.push_back({cells[1].toInt(), cells[2].toInt(), cells[3].toInt(), cells[9] != "0"});
    }
    for (const auto& cells : ReadCells("prefectures"))
        tables.prefectures.push_back({cells[0].toInt(), cells[1], cells[2].toInt()});
    for (const auto& cells : ReadCells("scratch_item"))
        tables.prizes.push_back({static_cast<PrizeCategory>(cells[1].toInt()), cells[0].toInt()});
    return tables;
}

}  // namespace

std::vector<QStringList> ReadCells(const QString& table, int headerLines) {
    const QString path = "Tsv/" + table;
    // Mounts only when the path does not resolve yet.
    if (velmor::Resources::Locate(path).isEmpty()) velmor::Resources::Mount();
    const auto text = velmor::Resources::LoadText(path);
    if (!text) throw std::runtime_error("The resource " + path.toStdString() + " is missing");

    std::vector<QStringList> rows;
    // Empty lines are dropped before the header lines are counted. Empty cells are kept, so that
    // the later columns do not shift.
    for (const QString& line : text->split('\n', Qt::SkipEmptyParts).mid(headerLines)) rows.push_back(line.split('\t'));
    return rows;
}

const Tables& Tables::Shipped() {
    // When reading throws, the variable stays uninitialised and the next call tries again.
    static const Tables tables = ReadTables();
    return tables;
}

}  // namespace standin
