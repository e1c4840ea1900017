#pragma once

namespace velmor {

/// The `error` of a response. Test this, not the status, to tell one failure from another.
struct ErrorCode {
    static constexpr int NoError = 0;
    static constexpr int MasterDataUpToDate = 304;
    static constexpr int BadRequest = 400;
    static constexpr int Unauthorized = 401;
    static constexpr int Forbidden = 403;
    static constexpr int NotFound = 404;
    static constexpr int RequestTimeout = 408;
    static constexpr int IncomplehensibleResponse = 444;
    static constexpr int InternalServerError = 500;
    /// Maintenance.
    static constexpr int ServiceUnavailable = 503;
    /// The app is too old.
    static constexpr int BadVersion = 600;
    static constexpr int ContentsVersionUp = 601;
    static constexpr int MasterDataVersionUp = 602;

    /// HTTP 400.
    static constexpr int InvalidRequest = 1003;
    static constexpr int ServerTimeout = 10000;
    /// HTTP 404.
    static constexpr int ApiNotFound = 10001;
    /// An answer that cannot be decoded or used.
    static constexpr int InparsableResponse = 20000;
    /// A network error or a time-out.
    static constexpr int ApiLoadError = 20001;
    /// HTTP 401.
    static constexpr int InvalidUser = 20004;
    static constexpr int Undefined = 99999;
};

/// The errors of the game's own rules.
struct VelmorErrorCode : ErrorCode {
    static constexpr int MaxNumberOfMyFriends = 1005;
    static constexpr int MaxNumberOfPartnerFriends = 1006;
    static constexpr int InappropriateCharacters = 1100;
    static constexpr int ZeltagAlreadyRegistered = 1210;
    static constexpr int ZeltagAlreadyRegisteredAnotherPerson = 1211;
    static constexpr int ZeltagAlreadyRegisteredAnotherCard = 1212;
    static constexpr int ZeltagRegisteredBlankCard = 1213;
    static constexpr int ZeltagRegisteredAnotherPerson_hlid = 1214;
    static constexpr int ZeltagRegisteredAnotherPerson_ktid = 1215;
    static constexpr int ZeltagUnRegistered = 1400;
    static constexpr int CabinetSideLocked = 1401;
    static constexpr int CarNameCanNotSet = 1402;
    static constexpr int HlidUnRegistered = 2001;
    static constexpr int ScratchItemNotFound = 3002;
    static constexpr int ExternalApiError = 9001;
};

}  // namespace velmor
