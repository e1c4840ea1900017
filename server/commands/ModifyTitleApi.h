#pragma once

#include "server/ApiCommand.h"

namespace velmor {

struct ModifyTitleData {};

/// Changes the title that a car bears.
class ModifyTitleApi : public UpdateApiBase<ModifyTitleData> {
public:
    ModifyTitleApi(ApiId carId, const QString& title) : UpdateApiBase("ModifyTitle") {
        Parameter("car_id", carId);
        Parameter("title", title);
    }
};

}  // namespace velmor
