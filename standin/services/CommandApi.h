#pragma once

#include <atomic>

#include "standin/Keys.h"
#include "standin/script/Deviation.h"
#include "standin/script/RequestLog.h"
#include "standin/services/AssetServer.h"
#include "standin/world/World.h"

namespace standin {

/// The game server's wire protocol: a batch of commands in, one JSON line for each out, compressed and encrypted.
class CommandApi {
public:
    CommandApi(World& world, const Keys& keys, const AssetServer& assets, RequestLog& log, std::function<qint64()> now)
        : world(world), keys(keys), assets(assets), log(log), now(std::move(now)) {}

    /// The commands in a request's body; none unless it is a well-formed batch.
    static std::vector<Json> ReadBatch(const QByteArray& body);

    /// Raises `Violation`.
    HttpResponse Serve(const ReceivedRequest& request, const Deviation& deviation);

    void SetLatestClientVersion(int version) { latestClientVersion = version; }

private:
    QByteArray Answer(const ReceivedRequest& request, const std::vector<LineDeviation>& deviations);
    Json Execute(const Json& command, const Caller& caller);
    QByteArray Encode(const QByteArray& text, const QByteArray& key) const;

    World& world;
    const Keys& keys;
    const AssetServer& assets;
    RequestLog& log;
    const std::function<qint64()> now;
    std::atomic<int> latestClientVersion = 0;
};

}  // namespace standin
