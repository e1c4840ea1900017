/*
 * Loads the horsepower table, storing the tune level as row id so that FindById takes a level.
 */
#include "model/master/MCarPower.h"

#include "model/master/CsvLoader.h"

namespace velmor {

void MCarPower::LoadFromTsv(const QString& path) {
    CsvLoader::LoadTable<MCarPower>(CsvLoader::LoadTsv(path, 0), [](MCarPower& row, const TsvRow& line) {
        row.id = line.Int(0);
        row.power = line.Int(1);
    });
}

}  // namespace velmor
