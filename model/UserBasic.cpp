/*
 * Holds the player's state in memory and writes it to the local preferences as one JSON text.
 * `Held` loads it on first use into an app-wide `Holder`; readers take fields from there, and
 * setters change fields there and then call `Save`, which stores the whole state again. The
 * licence pictures lie outside that text as image files with their own keys. A stored text that
 * cannot be read blocks writing and deleting the state until `MakeRoom` has moved it away.
 */
#include "model/UserBasic.h"

#include "framework/audio/AudioController.h"
#include "framework/config/VelmorBgm.h"
#include "framework/storage/LocalPrefs.h"
#include "framework/util/VelmorUtil.h"
#include "model/RecordFormat.h"
#include "model/master/MBgm.h"
#include "platform/core/AppWide.h"
#include "platform/core/Log.h"

namespace velmor {
namespace {

constexpr const char* PreferenceKey = "user_basic";
constexpr const char* LicenseBytesFile = "lisenceImageByte";
constexpr std::array DefaultLocation{35.68116760253906, 139.76705932617188};
// In minutes, like `CheckDefaultApiCycle`.
constexpr int TamvaleScheduleApiCycle = 3;

// The state is none until `Held` has run, and the flag below means nothing before that. Callers
// must therefore go through `Held` before they ask `MakeRoom`.
struct Holder {
    /// Moves a stored state that cannot be read out of the way. Until that has succeeded, the disk is left alone.
    bool MakeRoom() {
        // The flag falls only when setting aside worked, so a failed attempt is repeated at the
        // next save or clear.
        if (isUnreadableOnDisk && LocalPrefs::SetAside()) isUnreadableOnDisk = false;
        return !isUnreadableOnDisk;
    }

    std::optional<UserBasicState> state;
    bool isUnreadableOnDisk = false;
};

/// None when what is stored cannot be read.
std::optional<UserBasicState> ReadState() {
    try {
        // With nothing stored, an empty object is parsed instead, which keeps a first start apart
        // from a state that is broken.
        return Json::Parse<UserBasicState>(LocalPrefs::Get<QString>(PreferenceKey, "{}").toUtf8());
    } catch (const std::runtime_error& error) {
        Log::Error("The player's stored state cannot be read and is set aside: {0}", error.what());
        return std::nullopt;
    }
}

// Tells whether `minutes` have passed since `lastCheck`, which is in Unix seconds. The pattern
// receives the present time as {0} and the due time as {1}.
bool IsDue(qint64 lastCheck, int minutes, const char* logPattern) {
    // 0 means that no check has been noted yet.
    if (lastCheck <= 0) return true;
    const QDateTime now = RecordFormat::LocalTime(RecordFormat::PhoneUnixTime());
    // A check at 1000 with a cycle of 15 minutes is due again at 1000 + 900 = 1900. The factor is
    // widened to 64 bits before the multiplication.
    const QDateTime due = RecordFormat::LocalTime(lastCheck).addSecs(qint64{minutes} * 60);
    Log::Info(logPattern, now.toString(Qt::ISODate), due.toString(Qt::ISODate));
    return now >= due;
}

template <class T>
bool Contains(const std::vector<T>& list, T value) {
    // The type is deduced from both the list and the value, so the two must agree exactly; an int
    // looked up in a list of quint64 does not compile.
    return std::ranges::find(list, value) != list.end();
}

// None both for id 0 and for an id without a row; either way the callers fall back to the built-in
// track.
std::optional<MBgm> ChosenBgm() {
    return UserBasic::BgmId() != 0 ? MBgm::FindById(UserBasic::BgmId()) : std::nullopt;
}

/// A purchase is kept as "productId,carId".
auto SearchPurchasingInfoArrayIndex(const std::vector<QString>& purchases, const QString& productId) {
    // The comma belongs to the prefix: without it, looking for "car1" would also find "car10,7".
    // The first match wins.
    return std::ranges::find_if(purchases, [&](const QString& entry) { return entry.startsWith(productId + ','); });
}

}  // namespace

UserBasicState& UserBasic::Held() {
    Holder& holder = AppWide<Holder>();
    // Loads once per run. Later calls, also after `Clear`, return the same object, so a change
    // made through the reference is what the next `Save` writes.
    if (!holder.state) {
        const auto stored = ReadState();
        holder.state = stored.value_or(State{});
        holder.isUnreadableOnDisk = !stored;
        // The result can be ignored here because `Save` and `Clear` ask again before they touch
        // the disk.
        holder.MakeRoom();
    }
    return *holder.state;
}

const UserBasicState& UserBasic::Instance() {
    return Held();
}

bool UserBasic::Save() {
    // Calling `Held` first makes sure that the disk has been read, and the flag set if needed,
    // before `MakeRoom` decides whether writing is allowed.
    const QString text = QString::fromUtf8(Json::Serialize(Held()));
    // When room cannot be made, nothing is written and the unreadable text stays where it is.
    if (AppWide<Holder>().MakeRoom() && LocalPrefs::Set(PreferenceKey, text)) return true;
    Log::Error("Failed to save the player's state");
    return false;
}

void UserBasic::Clear() {
    // Assigning through `Held` loads the state first if needed, so an unreadable one is noticed
    // before the delete below.
    Held() = State{};
    if (AppWide<Holder>().MakeRoom()) LocalPrefs::Delete(PreferenceKey);
}

void UserBasic::SetBgmVolume(float volume) {
    // While the music is off, the new volume is only stored; the controller would otherwise become
    // audible again.
    if (IsBgmOn()) AudioController::Instance().SetBgmVolume(volume);
    Set(&State::bgmVolume, volume);
}

void UserBasic::SetSeVolume(float volume) {
    if (IsSeOn()) AudioController::Instance().SetSeVolume(volume);
    Set(&State::seVolume, volume);
}

void UserBasic::SetIsBgmOn(bool on) {
    // Off sends 0 to the controller but leaves the stored volume alone, so switching on again
    // brings back the former loudness.
    AudioController::Instance().SetBgmVolume(on ? BgmVolume() : 0);
    Set(&State::isBgmOn, on);
}

void UserBasic::SetIsSeOn(bool on) {
    AudioController::Instance().SetSeVolume(on ? SeVolume() : 0);
    Set(&State::isSeOn, on);
}

// Sends the stored settings without changing or saving them.
void UserBasic::ApplyVolumes() {
    AudioController::Instance().SetBgmVolume(IsBgmOn() ? BgmVolume() : 0);
    AudioController::Instance().SetSeVolume(IsSeOn() ? SeVolume() : 0);
}

QString UserBasic::CurrentBgmFileName() {
    const auto bgm = ChosenBgm();
    return bgm ? bgm->asssetBundleName : VelmorBgm::GetBgmFileName(BgmIndex());
}

QString UserBasic::CurrentBgmName() {
    const auto bgm = ChosenBgm();
    return bgm ? bgm->name : VelmorBgm::GetBgmName(BgmIndex());
}

std::array<double, 2> UserBasic::LastLocation() {
    const State& state = Held();
    // 0 is the value before a position has been stored.
    if (state.lastLocationLat > 0 && state.lastLocationLng > 0) return {state.lastLocationLat, state.lastLocationLng};
    return DefaultLocation;
}

void UserBasic::SetLastLocation(std::array<double, 2> location) {
    Held().lastLocationLat = location[0];
    Held().lastLocationLng = location[1];
    // Both coordinates are set before the one save, so a half-changed position is never written.
    Save();
}

bool UserBasic::CheckPresentApi() {
    // Only compares times. The check stays due until `SetLastCheckPresentApiDate` notes it; the
    // other two pairs below work the same way.
    return IsDue(Held().lastCheckPresentApiDate, CheckDefaultApiCycle, "lastCheckPresentApiDate now: {0}, (last: {1})");
}

void UserBasic::SetLastCheckPresentApiDate() {
    Set(&State::lastCheckPresentApiDate, RecordFormat::PhoneUnixTime());
}

bool UserBasic::CheckGetTamvaleScheduleApi() {
    return IsDue(Held().lastCheckGetTamvaleScheduleApiDate, TamvaleScheduleApiCycle,
                 "lastCheckGetTamvaleScheduleApiDate now: {0}, (nextTime: {1})");
}

void UserBasic::SetLastCheckGetTamvaleScheduleApiDate() {
    Set(&State::lastCheckGetTamvaleScheduleApiDate, RecordFormat::PhoneUnixTime());
}

bool UserBasic::CheckGetQuestionnaireApi() {
    return IsDue(Held().lastCheckGetQuestionnaireApiDate, CheckDefaultApiCycle,
                 "lastCheckGetQuestionnaireApiDate now: {0}, (nextTime: {1})");
}

void UserBasic::SetLastCheckGetQuestionnaireApiDate() {
    Set(&State::lastCheckGetQuestionnaireApiDate, RecordFormat::PhoneUnixTime());
}

bool UserBasic::IsShowCategoryBgmId(quint64 categoryBgmId) {
    return Contains(Held().showCategoryBgmIds, categoryBgmId);
}

void UserBasic::SetShowCategoryBgmId(quint64 categoryBgmId) {
    Held().showCategoryBgmIds.push_back(categoryBgmId);
    Save();
}

bool UserBasic::AlreadyReadDefaultK7TLicense(int materialId) {
    return Contains(Held().defaultK7TLicenseReadIds, materialId);
}

void UserBasic::ReadDefaultK7TLicense(int materialId) {
    // Keeps each id in the list once and spares a write for a repeated call.
    if (AlreadyReadDefaultK7TLicense(materialId)) return;
    Held().defaultK7TLicenseReadIds.push_back(materialId);
    Save();
}

UserBasic::TamvaleMessage UserBasic::LoadTamvaleMessage() {
    const State& state = Held();
    Log::Info("showed tamvale message: {0}, {1}", state.tamvaleCompetitionId, state.tamvaleMessageType);
    return {state.tamvaleCompetitionId, state.tamvaleMessageType};
}

void UserBasic::SaveTamvaleMessage(quint64 competitionId, TamvaleNews::Message message) {
    // The id and the message belong together, so they share one save.
    Held().tamvaleCompetitionId = competitionId;
    Held().tamvaleMessageType = message;
    Save();
}

Bitmap UserBasic::LicenceImage() {
    return LocalPrefs::GetImage(LicenseImageKey);
}

bool UserBasic::SetLicenceImage(const Bitmap& image) {
    // Deleting leaves the mark `makeK7TPlusAppLicense` as it is.
    if (!image) return LocalPrefs::DeleteImage(LicenseImageKey);

    // The mark goes first: a picture without it would be deleted as the previous edition's.
    Held().makeK7TPlusAppLicense = true;
    const QByteArray png = image.EncodePng();
    // The order matters: if the state cannot be saved, the picture file is not touched.
    if (!Save() || !SaveManager::SaveImage(png, LocalPrefs::GenerateImageFileName(LicenseImageKey))) return false;
    // Nothing reads this copy, so the licence is stored without it too.
    SaveManager::SaveImage(png, LicenseBytesFile);
    return true;
}

Bitmap UserBasic::LicenceImageSmall() {
    return LocalPrefs::GetImage(LicenseImageSmallKey);
}

bool UserBasic::SetLicenceImageSmall(const Bitmap& image) {
    // Stored without a mark and without saving the state, unlike the large picture.
    return image ? LocalPrefs::SetImage(image, LicenseImageSmallKey) : LocalPrefs::DeleteImage(LicenseImageSmallKey);
}

void UserBasic::LicenseBackup::Restore() const {
    // The backup is a copy of the whole state, so any other field set since it was taken goes back
    // too. The large picture is not part of it.
    Held() = state;
    Save();
    // If there was no small picture at the time of the backup, this deletes the newer one.
    SetLicenceImageSmall(smallImage);
}

QByteArray UserBasic::LisenceRotateImage() {
    const Bitmap image = LicenceImage();
    return image ? VelmorUtil::RotateTexture(image).EncodePng() : QByteArray();
}

bool UserBasic::VelmorK7TLicenseExits() {
    // Once `SetLicenceImage` has been given a picture, the mark is set and this answers false,
    // whatever file exists.
    return !Held().makeK7TPlusAppLicense && LocalPrefs::ExistsImage(LicenseImageKey);
}

UserBasic::LicenseInfo UserBasic::LoadLicenseInfo() {
    // Some names differ between the two types: `materialIds` is stored as `licensePartsIds`, and
    // `orders` as `licenseLayerOrders`. The initializers must follow the declaration order of
    // `LicenseInfo`.
    const State& state = Held();
    return {.carAlbumUuid = state.carAlbumUuid,
            .isCarOn = state.isCarOn,
            .isBgOn = state.isBgOn,
            .isCarNameAndRankOn = state.isCarNameAndRankOn,
            .carNameLayout = state.carNameLayout,
            .layerTypes = state.licenseLayerTypes,
            .partsTypes = state.licensePartsTypes,
            .materialIds = state.licensePartsIds,
            .orders = state.licenseLayerOrders,
            .layerPositions = state.licenseLayerPosition,
            .layerRotations = state.licenseLayerRotation,
            .layerLocalScales = state.licenseLayerLocalScale};
}

bool UserBasic::SaveLicenseInfo(const QString& carUuid, LicenseCarNameLayout carNameLayout, bool isCarOn, bool isBgOn,
                                bool isCarNameAndRankOn, std::vector<int> materialIds,
                                std::vector<LicenseLayerType> layerTypes, std::vector<LicensePartsType> partsTypes,
                                std::vector<int> orders, const std::vector<std::optional<LayerTransform>>& transforms) {
    // Filled by position, so the order must match `LicenseInfo`. The three switches are all bool,
    // and swapping them would still compile.
    LicenseInfo info{carUuid,
                     isCarOn,
                     isBgOn,
                     isCarNameAndRankOn,
                     carNameLayout,
                     std::move(layerTypes),
                     std::move(partsTypes),
                     std::move(materialIds),
                     std::move(orders)};
    // Adds one entry to each of the three lists per transform, which keeps them parallel. Their
    // length is not compared with that of the other lists, so the caller must pass one transform a
    // layer.
    for (const auto& transform : transforms) {
        const auto [position, rotation, scale] = transform.value_or(LayerTransform{Vector2{}, Quaternion{}, Vector3{}});
        // Positions are flat: (120, -40) is stored as (120, -40, 0).
        info.layerPositions.push_back({position.x, position.y, 0});
        info.layerRotations.push_back(rotation);
        info.layerLocalScales.push_back(scale);
    }
    return SetLicenseInfo(info);
}

bool UserBasic::SetLicenseInfo(const LicenseInfo& info) {
    // Replaces the whole layout and writes it once, so the lists on disk come from the same
    // layout.
    State& state = Held();
    state.carAlbumUuid = info.carAlbumUuid;
    state.carNameLayout = info.carNameLayout;
    state.isCarOn = info.isCarOn;
    state.isBgOn = info.isBgOn;
    state.isCarNameAndRankOn = info.isCarNameAndRankOn;
    state.licensePartsIds = info.materialIds;
    state.licenseLayerTypes = info.layerTypes;
    state.licensePartsTypes = info.partsTypes;
    state.licenseLayerOrders = info.orders;
    state.licenseLayerPosition = info.layerPositions;
    state.licenseLayerRotation = info.layerRotations;
    state.licenseLayerLocalScale = info.layerLocalScales;
    return Save();
}

void UserBasic::DeleteLicense() {
    // A default `LicenseInfo` turns the switches back on and leaves the lists absent. The empty
    // bitmaps below delete the pictures.
    SetLicenseInfo({});
    SetLicenceImage({});
    SetLicenceImageSmall({});
}

void UserBasic::SetPurchasingInfo(const QString& productId, int carId) {
    // Product "p1" for car 12 becomes "p1,12". The product id must not contain a comma, since the
    // car is read back as the second field.
    Held().purchasingCarAndProductIds.push_back(Format("{0},{1}", productId, carId));
    Save();
}

int UserBasic::GetPurchasingCarId(const QString& productId) {
    const auto& purchases = Held().purchasingCarAndProductIds;
    const auto entry = SearchPurchasingInfoArrayIndex(purchases, productId);
    // For "p1,12" the second field is "12". A field that is not a number gives 0 as well.
    return entry == purchases.end() ? 0 : entry->section(',', 1, 1).toInt();
}

void UserBasic::RemovePurchasingInfo(const QString& productId) {
    auto& purchases = Held().purchasingCarAndProductIds;
    const auto entry = SearchPurchasingInfoArrayIndex(purchases, productId);
    if (entry == purchases.end()) return;
    // Removes only the entry found first.
    purchases.erase(entry);
    Save();
}

}  // namespace velmor
