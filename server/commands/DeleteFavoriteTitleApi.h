#pragma once

#include "server/ApiCommand.h"

namespace velmor {

struct DeleteFavoriteTitleData {};

/// Takes a title off a car's favourites.
class DeleteFavoriteTitleApi : public UpdateApiBase<DeleteFavoriteTitleData> {
public:
    DeleteFavoriteTitleApi(ApiId carId, const QString& title) : UpdateApiBase("DeleteFavoriteTitle") {
        Parameter("car_id", carId);
        Parameter("title", title);
    }
};

}  // namespace velmor
