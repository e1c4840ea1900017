#pragma once

#include "model/store/DatabaseModel.h"

namespace velmor {

/// The categories of licence material.
enum class MaterialType {
    TerminalBg = 1,
    CarLog,
    CustomMaker,
    OralMotif,
    StarMedals,
    Star,
    Stamp,
    Meter,
    NamePlate,
    Crown,
    PrefecturesIcon,
    SeriesLogo,
    Effect,
    Tuning,
    Gotochi,
    Game,
    Special = 99,
    None = 999
};

/// A picture that can be placed on the licence: shipped with the app, or granted by the server.
struct TLicenseMaterial : DatabaseModel<TLicenseMaterial> {
    /// What identifies a material; the shipped rows all share one `id`.
    int material_id = 0;
    MaterialType material_type{};
    int layer_type = 0;
    QString img_url;
    bool is_new = false;
    bool is_defaultNewSeriesLicense = false;
    QString name;
    QString file_name;
    /// Takes the place of `file_name` in a shipped row.
    QString localFileName;

    VELMOR_FIELDS(id, material_id, material_type, layer_type, img_url, is_new, is_defaultNewSeriesLicense, name,
                  file_name, localFileName)

    QString PictureName() const { return localFileName.isEmpty() ? file_name : localFileName; }

    /// Replaces the table with the shipped materials.
    static void CreateDefault();
    static void LoadFromTsv(const QString& path);
    /// Each material takes the place of the stored one with its `material_id`; the others are appended.
    static void ReplaceAllByMaterialId(const OptionalList<TLicenseMaterial>& dataList);

    /// By ascending `material_id`.
    static OptionalList<TLicenseMaterial> FindByMaterialType(MaterialType materialType);
    static std::optional<TLicenseMaterial> FindByMaterialId(int materialId);
    static bool ContainNewMaterial(MaterialType type);
    /// Empty for `None` and unknown types.
    static QString GetCatogoryName(MaterialType type);
};

}  // namespace velmor
