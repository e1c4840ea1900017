/*
 * Loads the prefecture table and turns ids into names: a prefecture's from its row, a region's
 * from the localized texts.
 */
#include "model/master/MPrefectures.h"

#include "model/RecordFormat.h"
#include "model/master/CsvLoader.h"

namespace velmor {

void MPrefectures::LoadFromTsv(const QString& path) {
    CsvLoader::LoadTable<MPrefectures>(CsvLoader::LoadTsv(path, 0), [](MPrefectures& row, const TsvRow& line) {
        row.id = line.UInt64(0);
        row.name = line.Text(1);
        row.categoryId = line.Int(2);
    });
}

QString MPrefectures::PrefectureNameById(int id) {
    // The table is checked first, so that a table not yet there is told apart from an id that it
    // lacks.
    return Exists() ? FieldOr(FindById(id), &MPrefectures::name, "ー") : QString();
}

QString MPrefectures::CategoryName() const {
    // The category id picks the key by position, so the order of these keys is tied to the ids in
    // the table.
    return RecordFormat::LocalizeNth(categoryId, {"area_hokkaido_tohoku", "area_kanto", "area_chubu_kinki",
                                                  "area_chugoku_shikoku", "area_kyushu_okinawa"});
}

}  // namespace velmor
