#pragma once

#include "model/store/DatabaseModel.h"

namespace velmor {

/// The settings that the server hands to the app; one row.
struct MAppConfig : DatabaseModel<MAppConfig> {
    QString help_page_url;
    QString android_store_url;
    QString ios_store_url;
    QString app_version_up_msg;

    VELMOR_FIELDS(id, help_page_url, android_store_url, ios_store_url, app_version_up_msg)

    /// The empty configuration until one has been received.
    static MAppConfig Instance() { return GetFirst().value_or(MAppConfig{}); }

    QString StoreUrl() const { return android_store_url; }
};

}  // namespace velmor
