#pragma once

#include "model/store/DatabaseModel.h"

namespace velmor {

/// An offer of the shop.
struct TInAppItem : DatabaseModel<TInAppItem> {
    /// The shop numbers its offers itself; this hides the row's 64-bit id.
    int id = 0;
    QString title;
    QString description;
    int price = 0;
    QString img_url;

    VELMOR_FIELDS(id, title, description, price, img_url)
};

}  // namespace velmor
