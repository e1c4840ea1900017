#pragma once

#include "platform/engine/SingletonBehavior.h"
#include "server/ApiBatch.h"
#include "server/Decryptor.h"

namespace velmor {

/// A batch ready for the wire. It keeps the session that was current when it was made, so a login that overtakes it
/// cannot leave its answer undecryptable.
struct ApiEnvelope {
    explicit ApiEnvelope(ApiBatch batch);

    ApiBatch batch;
    QByteArray sendData;
    /// The rest is sent only with a batch that needs the session.
    QString sessionId;
    qint64 masterTimestamp = 0;
    qint64 assetDatabaseTimestamp = 0;
    Decryptor decryptor;
};

/// Runs the batches of the current scene, which end with it. Screens go through `Api`.
class ApiClient : public SingletonBehavior<ApiClient> {
public:
    /// Posts the batch and gives one response for each command, in a later frame. Every failure becomes responses.
    static Task<std::vector<ApiRequest::Response>> StartSendRequest(ApiEnvelope envelope);
};

}  // namespace velmor
