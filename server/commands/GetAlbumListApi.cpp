/*
 * Requests lists of pictures, with an optional filter by format, and finds a car's garage image in
 * the answer. Only the PNG list of all cars replaces the stored albums; the list of a single car
 * is left to the caller.
 */
#include "server/commands/GetAlbumListApi.h"

#include "model/records/TCarDetail.h"

namespace velmor {

QString GetAlbumListData::SelectedGarageUUid(quint64 carId) const {
    const auto detail = TCarDetail::FindById(carId);
    if (!detail) return {};
    // The car's detail knows its picture by address only, so the addresses are compared to find
    // the uuid.
    const auto selected = std::ranges::find(albums, detail->basic_img_url, &TAlbum::img_url);
    return selected == albums.end() ? QString() : selected->uuid;
}

GetAlbumListApi::GetAlbumListApi(ImageType imageType) : AuthenticateApiBase("GetAlbumList") {
    FilterBy(imageType);
    const bool isUpdateFlag = imageType == ImageType::PNG;
    if (isUpdateFlag) OnData([](const GetAlbumListData& data) { TAlbum::ReplaceAll(data.albums); });
}

GetAlbumListApi::GetAlbumListApi(ApiId carId, ImageType imageType) : AuthenticateApiBase("GetAlbumList") {
    Parameter("car_id", carId);
    FilterBy(imageType);
}

void GetAlbumListApi::FilterBy(ImageType imageType) {
    // The server numbers the formats in its own way.
    if (imageType != ImageType::ALL) Parameter("img_type", imageType == ImageType::PNG ? 0 : 1);
}

}  // namespace velmor
