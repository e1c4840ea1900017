/*
 * Describes the player's data as one plain struct that `UserBasic` turns into JSON and back. The
 * initializers are the values of a new phone, and they also serve when the stored text cannot be
 * read. Membership in the `VELMOR_FIELDS` list decides what is stored, so a new member has to be
 * added in both places to outlive the run.
 */
#pragma once

#include "framework/config/VelmorConfig.h"
#include "model/records/TamvaleNews.h"
#include "model/types/LicenseLayout.h"
#include "model/types/PlayVisibilityType.h"
#include "platform/codec/Json.h"

namespace velmor {

/// What `UserBasic` stores. Installed apps hold these member names, so the unused ones stay and none is renamed.
struct UserBasicState {
    QString humanId;
    QString inquiryId;
    // Empty means that there is no account; `UserBasic::Exists` tests just this.
    QString uniqueId;
    QString ktId;
    int userIconId = 0;
    QString birthDay;
    int skipUpdateAppVersion = 1;
    QString userName;
    bool isHlIdRegistered = false;
    // Empty means not registered. `IsIdRegistered` needs both this and `isHlIdRegistered`.
    QString registeredZeltagAccessCode;
    OptionalList<int> showHlidUnlinkedWorningTimeStampYMD;
    bool showVoteRule = false;
    bool showScratchIntro = false;

    // Latitude and longitude; while they are 0, `LastLocation` answers with its default point.
    double lastLocationLat = 0;
    double lastLocationLng = 0;
    // This and the next two are Unix seconds by the phone's clock. 0 means never checked, which
    // makes the check due at once.
    qint64 lastCheckPresentApiDate = 0;
    qint64 lastCheckGetTamvaleScheduleApiDate = 0;
    qint64 lastCheckGetQuestionnaireApiDate = 0;

    // Counts only while `bgmId` is 0 or has no `MBgm` row.
    int bgmIndex = 0;
    quint64 bgmId = 0;
    // The volumes keep their values while the sound is switched off, as the switches below are
    // stored apart from them.
    float bgmVolume = VelmorConfig::BgmDefaultVolume;
    float seVolume = VelmorConfig::SeDefaultVolume;
    bool isBgmOn = true;
    bool isSeOn = true;
    OptionalList<quint64> showCategoryBgmIds;
    bool isShowAvatarView = false;
    bool isShowChallengeView = false;

    bool pushGhostCompetitionEnable = true;
    bool pushVsOverseaAvatarEnable = true;
    bool pushTamvaleEnable = true;
    bool pushCampaignEnable = true;
    bool pushEventEnable = true;

    bool isTimeLineDisplayStory = true;
    bool isTimeLineDisplayInsideStore = true;
    bool isTimeLineDisplayBattleFieldMatch = true;
    bool isTimeLineDisplayTimeAttack = true;
    bool isTimeLineDisplayLevelUp = true;

    QString carAlbumUuid;
    LicenseCarNameLayout carNameLayout = LicenseCarNameLayout::UpperLeft;
    bool isCarOn = true;
    bool isBgOn = true;
    bool isCarNameAndRankOn = true;
    // Holds the `materialIds` of `LicenseInfo`. An index in this list and in the six below means
    // the same layer, so they must be replaced together.
    OptionalList<int> licensePartsIds;
    OptionalList<LicenseLayerType> licenseLayerTypes;
    OptionalList<LicensePartsType> licensePartsTypes;
    OptionalList<int> licenseLayerOrders;
    OptionalList<Vector3> licenseLayerPosition;
    OptionalList<Quaternion> licenseLayerRotation;
    OptionalList<Vector3> licenseLayerLocalScale;

    bool velmorK7THandover = false;
    // Set just before a licence picture is stored. While it is false, an existing picture counts
    // as the previous edition's.
    bool makeK7TPlusAppLicense = false;
    bool isPlayVisibilitySet = false;
    OptionalList<int> defaultK7TLicenseReadIds;
    // One "productId,carId" text a purchase, such as "p1,12".
    OptionalList<QString> purchasingCarAndProductIds;
    // Unix seconds; 0 stands for never played.
    quint32 lastPlayedAt = 0;
    int scratchCardPossessionCount = 0;
    int scratchId = 0;
    PlayVisibilityType playVisibility = PlayVisibilityType::Private;
    // The id and the message type below describe one shown message and are saved together.
    quint64 tamvaleCompetitionId = 0;
    TamvaleNews::Message tamvaleMessageType = TamvaleNews::Message::None;

    // Stored texts are read back by these names.
    VELMOR_FIELDS(humanId, inquiryId, uniqueId, ktId, userIconId, birthDay, skipUpdateAppVersion, userName,
                  isHlIdRegistered, registeredZeltagAccessCode, showHlidUnlinkedWorningTimeStampYMD, showVoteRule,
                  showScratchIntro, lastLocationLat, lastLocationLng, lastCheckPresentApiDate,
                  lastCheckGetTamvaleScheduleApiDate, lastCheckGetQuestionnaireApiDate, bgmIndex, bgmId, bgmVolume,
                  seVolume, isBgmOn, isSeOn, showCategoryBgmIds, isShowAvatarView, isShowChallengeView,
                  pushGhostCompetitionEnable, pushVsOverseaAvatarEnable, pushTamvaleEnable, pushCampaignEnable,
                  pushEventEnable, isTimeLineDisplayStory, isTimeLineDisplayInsideStore,
                  isTimeLineDisplayBattleFieldMatch, isTimeLineDisplayTimeAttack, isTimeLineDisplayLevelUp,
                  carAlbumUuid, carNameLayout, isCarOn, isBgOn, isCarNameAndRankOn, licensePartsIds, licenseLayerTypes,
                  licensePartsTypes, licenseLayerOrders, licenseLayerPosition, licenseLayerRotation,
                  licenseLayerLocalScale, velmorK7THandover, makeK7TPlusAppLicense, isPlayVisibilitySet,
                  defaultK7TLicenseReadIds, purchasingCarAndProductIds, lastPlayedAt, scratchCardPossessionCount,
                  scratchId, playVisibility, tamvaleCompetitionId, tamvaleMessageType)

    /// Held for the run only.
    QString migrationId;
};

}  // namespace velmor
