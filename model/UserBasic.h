#pragma once

#include <array>

#include "model/UserBasicState.h"
#include "platform/graphics/Bitmap.h"

namespace velmor {

/// The player's state on this phone: the account, settings, the licence and what has been seen already. It is loaded
/// on first use, and every setter saves it.
class UserBasic {
public:
    /// The stored layout of the licence. The lists run parallel, one entry a layer, and are absent until one is saved.
    struct LicenseInfo {
        QString carAlbumUuid;
        bool isCarOn = true;
        bool isBgOn = true;
        bool isCarNameAndRankOn = true;
        LicenseCarNameLayout carNameLayout = LicenseCarNameLayout::UpperLeft;
        OptionalList<LicenseLayerType> layerTypes;
        OptionalList<LicensePartsType> partsTypes;
        OptionalList<int> materialIds;
        OptionalList<int> orders;
        OptionalList<Vector3> layerPositions;
        OptionalList<Quaternion> layerRotations;
        OptionalList<Vector3> layerLocalScales;
    };

    /// The layout and the small picture as they are now, to go back to when a new licence cannot be stored whole.
    class LicenseBackup {
    public:
        void Restore() const;

    private:
        UserBasicState state = Instance();
        Bitmap smallImage = LicenceImageSmall();
    };

    /// The last tournament news that was shown.
    struct TamvaleMessage {
        quint64 competition_id = 0;
        TamvaleNews::Message tamvaleMessage = TamvaleNews::Message::None;
    };

    /// Minutes between two checks for presents, and for a questionnaire.
    static constexpr int CheckDefaultApiCycle = 15;
    static constexpr const char* LicenseImageKey = "lisenceImage";
    static constexpr const char* LicenseImageSmallKey = "lisenceImageSmall";

    /// A stored state that cannot be read may still hold the account: it is set aside, and the defaults are used.
    static const UserBasicState& Instance();
    /// False, after an error in the log, when the disk did not take it. The state in memory stays as it is.
    static bool Save();
    /// Forgets the account and everything else, on the disk too.
    static void Clear();

    // The account. The unique id is the only login credential: never log it.
    static bool Exists() { return !UniqueId().isEmpty(); }
    static QString UniqueId() { return Instance().uniqueId; }
    static void SetUniqueId(const QString& value) { Set(&State::uniqueId, value); }
    static QString InquiryId() { return Instance().inquiryId; }
    static void SetInquiryId(const QString& value) { Set(&State::inquiryId, value); }
    static QString HumanId() { return Instance().humanId; }
    static void SetHumanId(const QString& value) { Set(&State::humanId, value); }
    static QString Ktid() { return Instance().ktId; }
    static void SetKtid(const QString& value) { Set(&State::ktId, value); }
    static QString MigrationId() { return Instance().migrationId; }
    static void SetMigrationId(const QString& value) { Set(&State::migrationId, value); }

    // The profile and the links, as the server last reported them.
    static QString UserName() { return Instance().userName; }
    static void SetUserName(const QString& value) { Set(&State::userName, value); }
    static QString BirthDay() { return Instance().birthDay; }
    static void SetBirthDay(const QString& value) { Set(&State::birthDay, value); }
    static int UserIconId() { return Instance().userIconId; }
    static void SetUserIconId(int value) { Set(&State::userIconId, value); }
    static PlayVisibilityType PlayVisibility() { return Instance().playVisibility; }
    static void SetPlayVisibility(PlayVisibilityType value) { Set(&State::playVisibility, value); }
    static bool IsHlIdRegistered() { return Instance().isHlIdRegistered; }
    static void SetIsHlIdRegistered(bool value) { Set(&State::isHlIdRegistered, value); }
    static QString RegisteredZeltagAccessCode() { return Instance().registeredZeltagAccessCode; }
    static void SetRegisteredZeltagAccessCode(const QString& value) { Set(&State::registeredZeltagAccessCode, value); }
    static bool IsZeltagRegistered() { return !RegisteredZeltagAccessCode().isEmpty(); }
    static bool IsIdRegistered() { return IsHlIdRegistered() && IsZeltagRegistered(); }

    // Push topics.
    static bool PushGhostCompetitionEnable() { return Instance().pushGhostCompetitionEnable; }
    static void SetPushGhostCompetitionEnable(bool value) { Set(&State::pushGhostCompetitionEnable, value); }
    static bool PushVsOverseaAvatarEnable() { return Instance().pushVsOverseaAvatarEnable; }
    static void SetPushVsOverseaAvatarEnable(bool value) { Set(&State::pushVsOverseaAvatarEnable, value); }
    static bool PushTamvaleEnable() { return Instance().pushTamvaleEnable; }
    static void SetPushTamvaleEnable(bool value) { Set(&State::pushTamvaleEnable, value); }
    static bool PushCampaignEnable() { return Instance().pushCampaignEnable; }
    static void SetPushCampaignEnable(bool value) { Set(&State::pushCampaignEnable, value); }
    static bool PushEventEnable() { return Instance().pushEventEnable; }
    static void SetPushEventEnable(bool value) { Set(&State::pushEventEnable, value); }

    // What the timeline shows.
    static bool IsTimelineDisplayStory() { return Instance().isTimeLineDisplayStory; }
    static void SetIsTimelineDisplayStory(bool value) { Set(&State::isTimeLineDisplayStory, value); }
    static bool IsTimelineDisplayInsideStore() { return Instance().isTimeLineDisplayInsideStore; }
    static void SetIsTimelineDisplayInsideStore(bool value) { Set(&State::isTimeLineDisplayInsideStore, value); }
    static bool IsTimelineDisplayBattleFieldMatch() { return Instance().isTimeLineDisplayBattleFieldMatch; }
    static void SetIsTimelineDisplayBattleFieldMatch(bool value) {
        Set(&State::isTimeLineDisplayBattleFieldMatch, value);
    }
    static bool IsTimelineDisplayTimeAttack() { return Instance().isTimeLineDisplayTimeAttack; }
    static void SetIsTimelineDisplayTimeAttack(bool value) { Set(&State::isTimeLineDisplayTimeAttack, value); }
    static bool IsTimelineDisplayLevelUp() { return Instance().isTimeLineDisplayLevelUp; }
    static void SetIsTimelineDisplayLevelUp(bool value) { Set(&State::isTimeLineDisplayLevelUp, value); }

    // Sound. These four setters also tell the audio controller.
    static float BgmVolume() { return Instance().bgmVolume; }
    static void SetBgmVolume(float volume);
    static float SeVolume() { return Instance().seVolume; }
    static void SetSeVolume(float volume);
    static bool IsBgmOn() { return Instance().isBgmOn; }
    static void SetIsBgmOn(bool on);
    static bool IsSeOn() { return Instance().isSeOn; }
    static void SetIsSeOn(bool on);
    /// Tells the audio controller all four.
    static void ApplyVolumes();

    // Music: the `MBgm` row of `BgmId` when there is one, or else the built-in track of `BgmIndex`.
    static int BgmIndex() { return Instance().bgmIndex; }
    static void SetBgmIndex(int value) { Set(&State::bgmIndex, value); }
    static quint64 BgmId() { return Instance().bgmId; }
    static void SetBgmId(quint64 value) { Set(&State::bgmId, value); }
    static QString CurrentBgmFileName();
    static QString CurrentBgmName();

    /// Latitude and longitude of the last map position; a point in Tokyo until one has been stored.
    static std::array<double, 2> LastLocation();
    static void SetLastLocation(std::array<double, 2> location);

    // Whether a periodic check is due by the phone's clock, and noting that it has been made.
    static bool CheckPresentApi();
    static void SetLastCheckPresentApiDate();
    static bool CheckGetTamvaleScheduleApi();
    static void SetLastCheckGetTamvaleScheduleApiDate();
    static bool CheckGetQuestionnaireApi();
    static void SetLastCheckGetQuestionnaireApiDate();

    // The scratch lottery as it was last seen.
    static int CurrentScratchId() { return Instance().scratchId; }
    static void SetCurrentScratchId(int value) { Set(&State::scratchId, value); }
    static int ScratchCardPossessionCount() { return Instance().scratchCardPossessionCount; }
    static void SetScratchCardPossessionCount(int value) { Set(&State::scratchCardPossessionCount, value); }
    static quint32 LastPlayedAt() { return Instance().lastPlayedAt; }
    static void SetLastPlayedAt(quint32 value) { Set(&State::lastPlayedAt, value); }

    // What the player has seen or answered already.
    static int SkipUpdateAppVersion() { return Instance().skipUpdateAppVersion; }
    static void SetSkipUpdateAppVersion(int value) { Set(&State::skipUpdateAppVersion, value); }
    static bool IsShowVoteRule() { return Instance().showVoteRule; }
    static void SetIsShowVoteRule(bool value) { Set(&State::showVoteRule, value); }
    static bool IsPlayVisibilitySet() { return Instance().isPlayVisibilitySet; }
    static void SetIsPlayVisibilitySet(bool value) { Set(&State::isPlayVisibilitySet, value); }
    static bool VelmorK7THandover() { return Instance().velmorK7THandover; }
    static void SetVelmorK7THandover(bool value) { Set(&State::velmorK7THandover, value); }
    static OptionalList<int> ShowHlidUnlinkedWorningTimeStampYMD() {
        return Instance().showHlidUnlinkedWorningTimeStampYMD;
    }
    static void SetShowHlidUnlinkedWorningTimeStampYMD(const OptionalList<int>& value) {
        Set(&State::showHlidUnlinkedWorningTimeStampYMD, value);
    }
    static bool IsShowCategoryBgmId(quint64 categoryBgmId);
    static void SetShowCategoryBgmId(quint64 categoryBgmId);
    static bool AlreadyReadDefaultK7TLicense(int materialId);
    static void ReadDefaultK7TLicense(int materialId);
    static TamvaleMessage LoadTamvaleMessage();
    static void SaveTamvaleMessage(quint64 competitionId, TamvaleNews::Message message);

    // The licence. The pictures are read from their files on every call; setting none deletes one. The setters
    // answer whether the disk took the change.
    static Bitmap LicenceImage();
    static bool SetLicenceImage(const Bitmap& image);
    static Bitmap LicenceImageSmall();
    static bool SetLicenceImageSmall(const Bitmap& image);
    /// The licence turned a quarter clockwise, as a PNG file; empty without a licence.
    static QByteArray LisenceRotateImage();
    /// Whether the stored licence was left by the previous edition of the app.
    static bool VelmorK7TLicenseExits();

    static LicenseInfo LoadLicenseInfo();
    /// A layer without a transform is stored with zeros.
    static bool SaveLicenseInfo(const QString& carUuid, LicenseCarNameLayout carNameLayout, bool isCarOn, bool isBgOn,
                                bool isCarNameAndRankOn, std::vector<int> materialIds,
                                std::vector<LicenseLayerType> layerTypes, std::vector<LicensePartsType> partsTypes,
                                std::vector<int> orders, const std::vector<std::optional<LayerTransform>>& transforms);
    /// Removes the layout and both pictures.
    static void DeleteLicense();

    // Purchases that are under way, each for one car.
    static void SetPurchasingInfo(const QString& productId, int carId);
    /// 0 when that product is not being bought.
    static int GetPurchasingCarId(const QString& productId);
    static void RemovePurchasingInfo(const QString& productId);

private:
    using State = UserBasicState;

    static State& Held();
    static bool SetLicenseInfo(const LicenseInfo& info);

    template <class T>
    static void Set(T State::* field, const T& value) {
        Held().*field = value;
        Save();
    }
};

}  // namespace velmor
