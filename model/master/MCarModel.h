#pragma once

#include "model/store/DatabaseModel.h"
#include "model/types/NumberPlateType.h"
#include "model/types/RankingType.h"
#include "platform/engine/Routine.h"
#include "platform/graphics/Sprite.h"

namespace velmor {

struct MakerFilter;

/// A model of car. The server names one by its visual model and its default colour.
struct MCarModel : DatabaseModel<MCarModel> {
    /// The columns of the shipped table. Scoped, so that its last name does not hide the type of the same name.
    enum class CarModelIndex {
        Maker = 1,
        Model,
        VisualModel,
        Text1,
        Text2,
        LogoFileName,
        InitialPower,
        Valid,
        TARankFlg,
        CustomBodyColorFlg,
        DressUpFlg,
        Displacement,
        NumberPlateType
    };

    int maker_id = 0;
    int model_id = 0;
    int visual_model_id = 0;
    /// The maker's name.
    QString model_name1;
    /// The model's name.
    QString model_name2;
    QString logo_file_name;
    int initial_power = 0;
    bool taRanking_filter_flag = false;
    bool custom_body_color_flag = false;
    bool dress_up_level_flag = false;
    int displacement = 0;
    int number_plate_type = 0;

    VELMOR_FIELDS(id, maker_id, model_id, visual_model_id, model_name1, model_name2, logo_file_name, initial_power,
                  taRanking_filter_flag, custom_body_color_flag, dress_up_level_flag, displacement, number_plate_type)

    static void LoadFromTsv(const QString& path);

    // For an unknown model these give an empty text, 0 or false; the maker is then -1.
    static QString GetModelName(int visualModelId, int defaultColor);
    static int GetMakerId(int visualModelId, int defaultColor);
    static NumberPlateType GetNumberPlateType(int visualModelId, int defaultColor);
    static int GetDefaultPlateNumber(int visualModelId, int defaultColor);
    static bool GetCustomBodyColorPublishFlag(int visualModelId, int defaultColor);
    static bool GetDressUpLevelPublishFlag(int visualModelId, int defaultColor);

    /// No sprite for an unknown model or a logo that cannot be loaded.
    static Task<Sprite> GetCarModelLogo(int visualModelId, int defaultColor);

    /// The horsepower ("-" when unknown) and the handling word, as one text.
    static QString GetPowerAndCornering(int visualModelId, int defaultColor, int tunePower, int tuneHandling);
    static QString GetCornering(int tunePower, int tuneHandling);

    // These ignore the colour, and give an empty text or 0 for an unknown model.
    static QString FindModelNameForTimeAttackFilter(int visualModelId);
    static int FindMakerIdForTimeAttackFilter(int visualModelId);
    static QString FindMakerNameForTimeAttackFilter(int visualModelId);

    /// The makers that a ranking can be filtered by, each model once. Without any there is one empty group, maker -1.
    static std::vector<MakerFilter> MakerFilterCarModels(RankingType rankingType);

private:
    static std::optional<MCarModel> FindCarModel(int visualModelId, int defaultColor);
    static std::optional<MCarModel> FindByModelIdForTimeAttackFilter(int visualModelId);
};

/// One maker of the ranking filter.
struct MakerFilter {
    int maker_id = -1;
    QString maker_name;
    std::vector<MCarModel> carModels;
};

}  // namespace velmor
