/*
 * Requests the configuration without parameters of its own and replaces the stored row with the
 * one in the answer.
 */
#pragma once

#include "model/master/MAppConfig.h"
#include "server/ApiCommand.h"

namespace velmor {

/// Refreshes the app's configuration.
class GetAppConfigApi : public PlainApiBase<MAppConfig> {
public:
    GetAppConfigApi() : PlainApiBase("GetAppConfig") {
        OnData([](const MAppConfig& row) { MAppConfig::ReplaceAll(row); });
    }
};

}  // namespace velmor
