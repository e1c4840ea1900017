#pragma once

#include <array>

#include <QString>

namespace velmor {

/// The product's constants and tables. Addresses and secrets come from the installed `Settings`.
struct VelmorConfig {
    enum class FunctionBlockType { Garage, ItemBuy, Timeline, CarDelete };
    enum class PushNotificationTopicType { GhostCompetition, VsOverseaAvatar, Tamvale, Campaign, Event };

    /// The newest app version that the server has named in this run.
    static int LatestVersion();
    static void SetLatestVersion(int version);

    static constexpr float BgmDefaultVolume = 0.75f;
    static constexpr float SeDefaultVolume = 0.75f;
    static constexpr const char* ShareImageFileName = "velmorcorvi_share_image";
    static constexpr const char* SupportMailAddress = "";
    static constexpr float IntervalToGetLocation = 3;
    static constexpr float MyPageSmallImageSizeWidth = 178;
    static constexpr int NumberOfTimelineItemsInPage = 10;
    static constexpr int MaxNumberOfFriends = 11;
    static constexpr int MaxNumberOfVotes = 1000;
    static constexpr int MaxNumberOfHistory = 30;
    static constexpr int MaxNumberOfPossessionVotesOnDisplay = 999999;
    static constexpr int VoteThumbnailWidthSize = 138;
    static constexpr int ArcadeScreenshotWidth = 1360;
    static constexpr int ArcadeScreenshotHeight = 768;
    static constexpr int NumberOfScratch = 9;
    static constexpr int NumberOfPattern = 8;
    static constexpr int NumberOfHit = 3;
    static constexpr int PlayCountRequiredInScratch = 3;
    static constexpr int CarPartsCountRequiredInScratch = 50;
    static constexpr int MaxNumberOfStoresPassedTamvaleQualifyingRound = 2;
    static constexpr int MaxNumberOfStoresPassedTamvaleRegionFinalRound = 1;
    static constexpr const char* HarrowlindeIdclientId = "velmor_app";
    static constexpr const char* UserAgent =
        "Mozilla/5.0 (iPhone; CPU iPhone OS 10_3_1 like Mac OS X) AppleWebKit/603.1.30 (KHTML, like Gecko) "
        "Version/10.0 Mobile/14E304 Safari/602.1/velmor";

    /// The total miles at which each mile rank begins.
    static constexpr std::array mileRankValuse{0, 1000, 3000, 5000, 10000, 20000, 30000, 50000, 70000, 100000};
    static constexpr std::array mileRankNames{"N", "C", "B", "A", "S", "SS", "SSS", "SSSS", "SSSSS", "SSSSSS"};
    static constexpr std::array mileRankWithText{false, false, false, false, false, false, false, false, false, true};
    /// The milestones within each 1000 miles.
    static constexpr std::array mileStoneValues{50, 150, 300, 500, 700, 1000};
    /// The last rank of each ranking window.
    static constexpr std::array timeAttackRankOffset{100, 200, 400, 600, 800, 1000};
    static constexpr std::array competitionRankOffset{150};

    /// The game server's address without "/api".
    static QString AppServer();
    /// The base address of the account service's login page in this environment.
    static QString HarrowlindeIdDomain();
    /// Empty in production.
    static QString HarrowlindeIdBasicAuthId();
    static QString HarrowlindeIdBasicAuthPass();
    /// The text-detection endpoint, to be followed by the key.
    static QString GoogleVisionApiUrl();
    static QString GoogleCloudPratformApiKey();
    static QString NonceSecret();
    /// The unique id of a preset account of the debug start; empty in production and when there is no such account.
    static QString DebugAccount(int index);

    /// Empty for an unknown type.
    static QString PushNotificationTopicName(PushNotificationTopicType type);
    /// The index of the first milestone above `mile`; 0 when there is none.
    static int MileStoneIndex(int mile);
};

}  // namespace velmor
