#pragma once

namespace velmor {

/// The `status` of an answer. A response that the app makes itself, for a failed exchange, has status 0.
struct StatusCode {
    static constexpr int OK = 200;
    /// A success without new data.
    static constexpr int MasterDataUpToDate = 304;
    static constexpr int BadRequest = 400;
    static constexpr int Unauthorized = 401;
    static constexpr int Forbidden = 403;
    static constexpr int NotFound = 404;
    static constexpr int RequestTimeout = 408;
    static constexpr int IncomplehensibleResponse = 444;
    static constexpr int InternalServerError = 500;
    static constexpr int ServiceUnavailable = 503;
    static constexpr int BadVersion = 600;
    static constexpr int ContentsVersionUp = 601;
    /// Never reaches a screen: the master data is refreshed and the batch sent again.
    static constexpr int MasterDataVersionUp = 602;
};

struct VelmorStatusCode : StatusCode {};

}  // namespace velmor
