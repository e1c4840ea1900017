#pragma once

#include "server/ApiCommand.h"

namespace velmor {

enum class PresentItemType { ChangeName, Continue, Fulltune, Create600Power, Mile };

struct PItemData {
    int id = 0;
    PresentItemType type = PresentItemType::ChangeName;
    int count = 0;
    QString text;
    VELMOR_FIELDS(id, type, count, text)
};

struct PresentItemData {
    OptionalList<PItemData> items;
    VELMOR_FIELDS(items)
};

/// Collects the presents that are waiting for the player.
class PresentItemApi : public AuthenticateApiBase<PresentItemData> {
public:
    PresentItemApi() : AuthenticateApiBase("PresentItem") {}
};

}  // namespace velmor
