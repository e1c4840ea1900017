#pragma once

#include "server/ApiCommand.h"

namespace velmor {

struct AddFavoriteTitleData {};

/// Marks one of a car's titles as a favourite.
class AddFavoriteTitleApi : public UpdateApiBase<AddFavoriteTitleData> {
public:
    AddFavoriteTitleApi(ApiId carId, const QString& title) : UpdateApiBase("AddFavoriteTitle") {
        Parameter("car_id", carId);
        Parameter("title", title);
    }
};

}  // namespace velmor
