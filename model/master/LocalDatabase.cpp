/*
 * Fills and empties the tables that ship with the app by walking one list that pairs each resource
 * path with its type's load and clear functions. Both walks use the same list, so a table added
 * there is covered by both. The licence materials have no resource in the list and are handled
 * separately after it.
 */
#include "model/master/LocalDatabase.h"

#include "model/master/MAreaAvatar.h"
#include "model/master/MAuraMotif.h"
#include "model/master/MBgm.h"
#include "model/master/MBgmCategory.h"
#include "model/master/MCarModel.h"
#include "model/master/MCarPower.h"
#include "model/master/MCourseTimeAttack.h"
#include "model/master/MLevel.h"
#include "model/master/MPrefectures.h"
#include "model/master/MScratchItem.h"
#include "model/master/MUserIcon.h"
#include "model/master/MVote.h"
#include "model/records/TLicenseMaterial.h"

namespace velmor {
namespace {

struct ShippedTable {
    const char* path;
    void (*load)(const QString& path);
    void (*clear)();
};

// T needs a static LoadFromTsv and a static Clear, whose addresses fit the plain function
// pointers.
template <class T>
constexpr ShippedTable Shipped(const char* path) {
    return {path, &T::LoadFromTsv, &T::Clear};
}

constexpr std::array ShippedTables{
    Shipped<MCarModel>("Tsv/car_models"),
    Shipped<MUserIcon>("Tsv/user_icon"),
    Shipped<MLevel>("Tsv/levels"),
    Shipped<MAuraMotif>("Tsv/auramotif"),
    Shipped<MCarPower>("Tsv/car_power"),
    Shipped<MPrefectures>("Tsv/prefectures"),
    Shipped<MCourseTimeAttack>("Tsv/course_timeAttack"),
    Shipped<MAreaAvatar>("Tsv/area_avatar"),
    Shipped<MBgm>("Tsv/bgm"),
    Shipped<MBgmCategory>("Tsv/bgm_category"),
    Shipped<MVote>("Tsv/vote"),
    Shipped<MScratchItem>("Tsv/scratch_item"),
};

}  // namespace

// An error thrown by one loader ends the loop: earlier tables are already loaded, later ones and
// the licence materials are not reached.
void LocalDatabase::CreateAllLocalDatabase() {
    for (const ShippedTable& table : ShippedTables) table.load(table.path);
    TLicenseMaterial::CreateDefault();
}

void LocalDatabase::ClearAllLocalDatabase() {
    for (const ShippedTable& table : ShippedTables) table.clear();
    TLicenseMaterial::Clear();
}

}  // namespace velmor
