/*
 * Loads aura motifs, taking the row id from the table's first column so that names can be looked
 * up by it.
 */
#include "model/master/MAuraMotif.h"

#include "model/master/CsvLoader.h"

namespace velmor {

void MAuraMotif::LoadFromTsv(const QString& path) {
    CsvLoader::LoadTable<MAuraMotif>(CsvLoader::LoadTsv(path, 0), [](MAuraMotif& row, const TsvRow& line) {
        row.id = line.Int(0);
        row.name = line.Text(1);
    });
}

QString MAuraMotif::GetAuraMotifName(int id) {
    return FieldOr(FindById(id), &MAuraMotif::name);
}

}  // namespace velmor
