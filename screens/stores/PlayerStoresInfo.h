#pragma once

#include <QString>

namespace velmor {

/// The store whose players are to be listed: the targeted data "storeDetail_store" of the scene "Player".
struct PlayerStoresInfo {
    QString id;
    QString name;
};

}  // namespace velmor
