/*
 * Answers the commands about a player's own cars: lists and details, deletion, album pictures and
 * titles. Most of them start with MyCar, which refuses an unknown "car_id" and otherwise gives the
 * stored car, so that changes made through it last. Deletion works on cars already reserved for it
 * and takes their photos and timeline entries along. Titles go through HeldTitle, which turns the
 * text sent by the app back into a title the car holds.
 */
#include "standin/world/Cars.h"
#include "standin/world/Command.h"
#include "standin/world/Friends.h"

namespace standin {
namespace {

constexpr size_t maxFavoriteTitles = 10;

// MakeCar gives power and handling that add up to 34, so the cars it makes count as fully tuned.
bool IsFullTuned(const Car& car) {
    return car.tunePower + car.tuneHandling >= 34;
}

// Pads the id with zeros to eight digits: photo 42 becomes "photo-00000042". GetAlbumList sends
// this text and SetGarageImage looks it up, so both must use this function.
QString UuidOf(const Photo& photo) {
    return QString::asprintf("photo-%08d", photo.id);
}

Json GetCarList(Call& call) {
    // MyFriend refuses the command for a player who is not a friend, so no stranger's cars are
    // listed.
    const Account& owner = call.Has("friend_id") ? MyFriend(call) : call.Me();
    return {{"cars", ListOf(owner.card.cars, [&](const Car& car) {
                 return Json{{"id", car.id},
                             {"consecutive_wins", car.winStreak},
                             {"previous_consecutive_wins", car.plays / 40},
                             {"is_defeated_shield", car.hasShield},
                             {"is_renamed", car.renamed},
                             {"state", car.reservedForDeletion ? "TO_BE_DELETED" : "ACTIVE"},
                             {"is_copied", false},
                             {"is_full_tuned", IsFullTuned(car)}} |
                        DescribeCar(call, car);
             })}};
}

Json GetCarDetail(Call& call) {
    return DescribeCarDetail(call, MyCar(call));
}

Json HaveFullTuneCar(Call& call) {
    return {{"result", std::ranges::any_of(call.Me().card.cars, IsFullTuned)}};
}

Json GetReservationCarDelete(Call& call) {
    Json cars = Json::array();
    for (const Car& car : call.Me().card.cars) {
        if (!car.reservedForDeletion) continue;
        cars.push_back(Json{{"id", car.id}, {"consecutive_wins", car.winStreak}} | DescribeCar(call, car));
        // DescribeCar brings the picture's address with it, so it is taken out again after
        // joining.
        cars.back().erase("img_url");
    }
    return {{"cars", cars}};
}

Json DeleteCar(Call& call) {
    // Without "car_id" the command deletes each car that is reserved. With it, the one car must be
    // reserved, and this is tested before anything is erased.
    const bool all = !call.Has("car_id");
    if (!all && !MyCar(call).reservedForDeletion)
        throw Refusal{Error::BadRequest,
                      {"この車は削除予約されていません。", "This car is not reserved for deletion."}};

    Card& card = call.MyCard();
    // When all reserved cars go, the test stops at `all` and does not read the "car_id" that was
    // left out.
    std::erase_if(card.cars,
                  [&](const Car& car) { return car.reservedForDeletion && (all || car.id == call.Integer("car_id")); });
    // Looks for the car in what is left of the list, so this has to run after the cars are erased.
    // Otherwise their photos and timeline entries would stay behind.
    const auto isOfLostCar = [&](const auto& entry) { return !FindBy(card.cars, &Car::id, entry.carId); };
    std::erase_if(card.album, isOfLostCar);
    std::erase_if(card.timeline, isOfLostCar);
    return Done();
}

Json GetAlbumList(Call& call) {
    constexpr int png = 0;
    constexpr int jpeg = 1;
    const Card& card = call.Me().card;
    // An unknown type raises a Violation even when the album is empty.
    if (call.Has("img_type") && call.Integer("img_type") != png && call.Integer("img_type") != jpeg)
        throw Violation("unknown img_type");

    Json albums = Json::array();
    for (const Photo& photo : card.album) {
        const Car* car = FindBy(card.cars, &Car::id, photo.carId);
        // Photos of a car that is not on the card are passed over, as the entry needs the car's
        // model and colour.
        if (!car || (call.Has("car_id") && call.Integer("car_id") != car->id)) continue;
        // Cutouts count as type 0 and other photos as type 1. Without "img_type" both kinds are
        // listed.
        if (call.Has("img_type") && call.Integer("img_type") != (photo.isCutout ? png : jpeg)) continue;
        albums.push_back({{"id", photo.id},
                          {"car_id", car->id},
                          {"timestamp", call.Time(photo.takenAt)},
                          {"img_url", call.PictureUrl(photo.picture)},
                          {"visual_model_id", car->visualModel},
                          {"default_color", car->color},
                          {"uuid", UuidOf(photo)}});
    }
    return {{"albums", albums}};
}

Json SetGarageImage(Call& call) {
    Car& car = MyCar(call);
    const Photo* photo = FindBy(call.MyCard().album, UuidOf, call.Text("image_uuid"));
    // The photo must show this very car, so a picture of another car on the same card is refused.
    if (!photo || photo->carId != car.id)
        throw Refusal{Error::NotFound, {"画像が見つかりません。", "The picture was not found."}};
    car.picture = photo->picture;
    return Done();
}

Json DeleteGarageImage(Call& call) {
    MyCar(call).picture.clear();
    return Done();
}

Json GetTitleList(Call& call) {
    const Car& car = MyCar(call);
    const auto say = [&](const Words& title) { return call.Say(title); };
    return {{"id", car.id},
            {"current_title", say(car.title)},
            {"stock_titles", ListOf(car.stockTitles, say)},
            {"favorite_titles", ListOf(car.favoriteTitles, say)}};
}

/// The title in "title", if the car has it in stock or among its favourites.
Words HeldTitle(const Call& call, const Car& car) {
    // Compares the titles as they are told to this sender, because that is the text GetTitleList
    // gave out. The result is a copy, so DeleteFavoriteTitle can erase from the list without its
    // search value changing underneath.
    for (const auto* titles : {&car.stockTitles, &car.favoriteTitles}) {
        for (const Words& title : *titles) {
            if (call.Say(title) == call.Text("title")) return title;
        }
    }
    throw Refusal{Error::NotFound, {"この称号は持っていません。", "The car does not hold this title."}};
}

Json AddFavoriteTitle(Call& call) {
    Car& car = MyCar(call);
    const Words title = HeldTitle(call, car);
    // A title that is already a favourite counts as done. This comes before the limit, so
    // repeating the command works even with ten favourites.
    if (Contains(car.favoriteTitles, title)) return Done();
    if (car.favoriteTitles.size() >= maxFavoriteTitles)
        throw Refusal{Error::BadRequest, {"お気に入りがいっぱいです。", "The favourites are full."}};
    car.favoriteTitles.push_back(title);
    return Done();
}

Json DeleteFavoriteTitle(Call& call) {
    Car& car = MyCar(call);
    // A title that is in stock but not a favourite passes HeldTitle. Nothing is erased then, and
    // the command still succeeds.
    std::erase(car.favoriteTitles, HeldTitle(call, car));
    return Done();
}

Json ModifyTitle(Call& call) {
    Car& car = MyCar(call);
    car.title = HeldTitle(call, car);
    return Done();
}

}  // namespace

Commands GarageCommands() {
    // Shared by the rows below, which wrap it in Optional where the command also works without a
    // car.
    const Parameter car = Integer("car_id");
    return {
        {"GetCarList", Kind::Session, {Optional(Integer("friend_id"))}, GetCarList},
        {"GetCarDetail", Kind::Session, {car}, GetCarDetail},
        {"HaveFullTuneCar", Kind::Session, {}, HaveFullTuneCar},
        {"GetReservationCarDelete", Kind::Session, {}, GetReservationCarDelete},
        {"DeleteCar", Kind::Update, {Optional(car)}, DeleteCar},
        {"GetAlbumList", Kind::Session, {Optional(car), Optional(Integer("img_type"))}, GetAlbumList},
        {"SetGarageImage", Kind::Session, {car, Text("image_uuid")}, SetGarageImage},
        {"DeleteGarageImage", Kind::Session, {car}, DeleteGarageImage},
        {"GetTitleList", Kind::Session, {car}, GetTitleList},
        {"AddFavoriteTitle", Kind::Update, {car, Text("title")}, AddFavoriteTitle},
        {"DeleteFavoriteTitle", Kind::Update, {car, Text("title")}, DeleteFavoriteTitle},
        {"ModifyTitle", Kind::Update, {car, Text("title")}, ModifyTitle},
    };
}

}  // namespace standin
