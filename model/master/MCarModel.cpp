/*
 * Loads the car models and answers questions about one of them, mostly by visual model and default
 * colour. The single-field getters go through FindCarModel, which alone knows how to split the
 * visual model shared by two cars. The time-attack look-ups skip that split and go by visual model
 * only. Power and handling texts also draw on MCarPower, and the ranking filter is built by
 * grouping the table's rows in their stored order.
 */
#include "model/master/MCarModel.h"

#include "framework/loaders/ResourceManager.h"
#include "framework/text/Localize.h"
#include "model/master/CsvLoader.h"
#include "model/master/MCarPower.h"
#include "platform/core/Log.h"

namespace velmor {
namespace {

/// The one visual model that is two cars, told apart by colour and logo.
constexpr int TwinVisualModel = 6;
constexpr const char* TwinDefaultColorLogo = "02_0007";
constexpr const char* TwinOtherColorLogo = "02_0008";

int CellNumber(const TsvRow& line, MCarModel::CarModelIndex column) {
    return line.Int(static_cast<int>(column));
}

QString CellText(const TsvRow& line, MCarModel::CarModelIndex column) {
    return line.Text(static_cast<int>(column));
}

}  // namespace

void MCarModel::LoadFromTsv(const QString& path) {
    using enum CarModelIndex;
    auto lines = CsvLoader::LoadTsv(path, 1);
    // Lines marked 0 must go before LoadTable, which makes one row for every line it is given.
    std::erase_if(lines, [](const TsvRow& line) { return CellNumber(line, Valid) == 0; });
    CsvLoader::LoadTable<MCarModel>(lines, [](MCarModel& row, const TsvRow& line) {
        row.maker_id = CellNumber(line, Maker);
        row.model_id = CellNumber(line, Model);
        row.visual_model_id = CellNumber(line, VisualModel);
        row.model_name1 = CellText(line, Text1);
        row.model_name2 = CellText(line, Text2);
        row.logo_file_name = CellText(line, LogoFileName);
        row.initial_power = CellNumber(line, InitialPower);
        row.taRanking_filter_flag = CellNumber(line, TARankFlg) != 0;
        row.custom_body_color_flag = CellNumber(line, CustomBodyColorFlg) != 0;
        row.dress_up_level_flag = CellNumber(line, DressUpFlg) != 0;
        row.displacement = CellNumber(line, Displacement);
        row.number_plate_type = CellNumber(line, NumberPlateType);
    });
}

std::optional<MCarModel> MCarModel::FindCarModel(int visualModelId, int defaultColor) {
    // Any non-zero colour selects the default-colour logo, and 0 selects the other one.
    const char* twinLogo = defaultColor != 0 ? TwinDefaultColorLogo : TwinOtherColorLogo;
    // The logo is compared only for the twin model; for other cars the colour has no effect.
    return FirstWhere(GetAll(), [&](const MCarModel& row) {
        return row.visual_model_id == visualModelId &&
               (visualModelId != TwinVisualModel || row.logo_file_name == twinLogo);
    });
}

QString MCarModel::GetModelName(int visualModelId, int defaultColor) {
    return FieldOr(FindCarModel(visualModelId, defaultColor), &MCarModel::model_name2);
}

int MCarModel::GetMakerId(int visualModelId, int defaultColor) {
    return FieldOr(FindCarModel(visualModelId, defaultColor), &MCarModel::maker_id, -1);
}

// The stored number becomes the enum value without a range check.
NumberPlateType MCarModel::GetNumberPlateType(int visualModelId, int defaultColor) {
    return NumberPlateType{FieldOr(FindCarModel(visualModelId, defaultColor), &MCarModel::number_plate_type)};
}

int MCarModel::GetDefaultPlateNumber(int visualModelId, int defaultColor) {
    return FieldOr(FindCarModel(visualModelId, defaultColor), &MCarModel::displacement);
}

bool MCarModel::GetCustomBodyColorPublishFlag(int visualModelId, int defaultColor) {
    return FieldOr(FindCarModel(visualModelId, defaultColor), &MCarModel::custom_body_color_flag);
}

bool MCarModel::GetDressUpLevelPublishFlag(int visualModelId, int defaultColor) {
    return FieldOr(FindCarModel(visualModelId, defaultColor), &MCarModel::dress_up_level_flag);
}

Task<Sprite> MCarModel::GetCarModelLogo(int visualModelId, int defaultColor) {
    // The logo is loaded only once a model is found; otherwise the miss is logged and an empty
    // sprite returned.
    if (const auto model = FindCarModel(visualModelId, defaultColor))
        co_return co_await ResourceManager::LoadCarModelLogo(model->logo_file_name);

    Log::Info("\"<color=yellow>Car model not found !! visualModelId: {0}, defaultColor: {1}</color>", visualModelId,
              defaultColor);
    co_return Sprite();
}

QString MCarModel::GetPowerAndCornering(int visualModelId, int defaultColor, int tunePower, int tuneHandling) {
    QString power = "-";
    // A tune power of 0 means the model's initial power. Any other value is looked up as a level
    // in MCarPower, and an unknown level leaves "-" rather than falling back to the initial power.
    if (tunePower != 0) {
        if (const auto tuned = MCarPower::FindById(tunePower)) power = QString::number(tuned->power);
    } else if (const auto model = FindCarModel(visualModelId, defaultColor)) {
        power = QString::number(model->initial_power);
    }
    return LocalizeFormat("power_and_handring", power, GetCornering(tunePower, tuneHandling));
}

QString MCarModel::GetCornering(int tunePower, int tuneHandling) {
    // Widened to 64 bits before subtracting, so that extreme levels cannot overflow an int.
    const qint64 handlingLead = qint64{tuneHandling} - tunePower;
    // The checks run upwards, so each band starts where the last one ended: up to -7, -6 to -3, -2
    // to 2, 3 to 6, and 7 or more. Power 10 with handling 6 gives -4, which is drift.
    if (handlingLead <= -7) return Localize("cornering_dangerous");
    if (handlingLead <= -3) return Localize("cornering_drift");
    if (handlingLead <= 2) return Localize("cornering_balance");
    if (handlingLead <= 6) return Localize("cornering_grip");
    return Localize("cornering_highgrip");
}

// Without the logo check, both twin cars resolve to the same row.
std::optional<MCarModel> MCarModel::FindByModelIdForTimeAttackFilter(int visualModelId) {
    return FindBy(&MCarModel::visual_model_id, visualModelId);
}

QString MCarModel::FindModelNameForTimeAttackFilter(int visualModelId) {
    return FieldOr(FindByModelIdForTimeAttackFilter(visualModelId), &MCarModel::model_name2);
}

// An unknown model gives 0 here, whereas GetMakerId gives -1.
int MCarModel::FindMakerIdForTimeAttackFilter(int visualModelId) {
    return FieldOr(FindByModelIdForTimeAttackFilter(visualModelId), &MCarModel::maker_id);
}

QString MCarModel::FindMakerNameForTimeAttackFilter(int visualModelId) {
    return FieldOr(FindByModelIdForTimeAttackFilter(visualModelId), &MCarModel::model_name1);
}

// Groups rows in a single pass by comparing each with the last maker and model added. Rows of one
// maker, and of one model within it, must therefore be adjacent in the table, or they appear
// twice. Maker and model pairs (1,1), (1,2), (1,2), (2,5) give maker 1 with models 1 and 2, and
// maker 2 with model 5.
std::vector<MakerFilter> MCarModel::MakerFilterCarModels(RankingType rankingType) {
    std::vector<MakerFilter> makers;
    for (const MCarModel& row : GetAll()) {
        // The row's flag matters only for time attack; other rankings take every model.
        if (rankingType == RankingType::Timeattack && !row.taRanking_filter_flag) continue;
        if (makers.empty() || makers.back().maker_id != row.maker_id) makers.push_back({row.maker_id, row.model_name1});
        auto& models = makers.back().carModels;
        if (models.empty() || models.back().model_id != row.model_id) models.push_back(row);
    }
    // Keeps the result from ever being empty, so its first group can be read.
    if (makers.empty()) makers.emplace_back();
    return makers;
}

}  // namespace velmor
