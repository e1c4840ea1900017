#pragma once

#include "model/records/TAlbum.h"
#include "server/ApiCommand.h"

namespace velmor {

struct GetAlbumListData {
    OptionalList<TAlbum> albums;
    VELMOR_FIELDS(albums)

    /// The picture that is the car's garage image; empty when there is none or the car's detail is not stored.
    QString SelectedGarageUUid(quint64 carId) const;
};

/// Lists the pictures of the player's cars.
class GetAlbumListApi : public AuthenticateApiBase<GetAlbumListData> {
public:
    enum class ImageType { ALL, PNG, JPEG };

    /// The pictures of every car. Only the PNG ones are stored.
    explicit GetAlbumListApi(ImageType imageType);
    GetAlbumListApi(ApiId carId, ImageType imageType);

private:
    void FilterBy(ImageType imageType);
};

}  // namespace velmor
