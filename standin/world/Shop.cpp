#include "standin/world/Cars.h"
#include "standin/world/Command.h"

// The shop has no screen and sells nothing: its commands are checked and answered, and that is all.
namespace standin {
namespace {

Json BuyItem(Call& call) {
    MyCar(call);
    return Done();
}

Json BuyItemRequest(Call& call) {
    MyCar(call);
    return {{"redirect_url", call.Url(Addresses::AppStore)}};
}

Json GetPurchasedBgmList(Call& call) {
    return {{"bgms", ListOf(call.Me().purchasedBgms, [](int id) { return Json{{"id", id}}; })}};
}

Json GetPurchaseHistory(Call&) {
    return {{"purchase_histories", Json::array()}};
}

}  // namespace

Commands ShopCommands() {
    return {
        {"BuyItem", Kind::Update, {Integer("id"), Integer("car_id")}, BuyItem},
        {"BuyItemRequest", Kind::Update, {Integer("item_id"), Integer("car_id"), Text("sso_code")}, BuyItemRequest},
        {"GetPurchasedBgmList", Kind::Session, {}, GetPurchasedBgmList},
        {"GetPurchaseHistory", Kind::Session, {}, GetPurchaseHistory},
    };
}

}  // namespace standin
