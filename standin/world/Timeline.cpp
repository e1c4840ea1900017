/*
 * Builds the timeline from the activities of the player and of friends, newest first and one page
 * at a time. `GetTimeline` gathers the matching activities, sorts them by id and cuts the page;
 * only the entries that remain are turned into JSON by `Describe`, which takes the sentence from
 * `ContentOf`. The activity's id serves as sort key, as cursor and as seed for the invented
 * details.
 */
#include "standin/art/Pictures.h"
#include "standin/world/Command.h"
#include "standin/world/Dice.h"
#include "standin/world/Friends.h"
#include "standin/world/Tables.h"

namespace standin {
namespace {

constexpr size_t pageSize = 20;

// Points into the accounts of the state, so it is valid only while these stay unchanged.
struct Entry {
    const Account* player;
    const Car* car;
    const Activity* activity;
};

QString ContentOf(const Call& call, const Entry& entry) {
    const Tables& tables = Tables::Shipped();
    // Seeding with the id ties the invented number or place to the activity rather than to the
    // request.
    Dice dice(entry.activity->id);
    switch (entry.activity->type) {
        case ActivityType::Story:
            return call.Say({"ストーリー第%1話をクリアしました！", "Cleared story episode %1!"})
                .arg(dice.Between(1, 100));
        case ActivityType::InsideStore:
            return call.Say({"店内対戦で星を%1個獲得しました！", "Won %1 stars in a burst battle!"})
                .arg(dice.Between(2, 3));
        case ActivityType::BattleFieldMatch:
            return call.Say({"%1のアバター対戦に勝利しました！", "Won an avatar battle at %1!"})
                .arg(dice.Pick(tables.areas).name);
        case ActivityType::TimeAttack:
            return call.Say({"%1で自己ベストを更新しました！", "Set a personal best on %1!"})
                .arg(dice.Pick(tables.courses).name);
        case ActivityType::LevelUp: {
            // The activity holds no level, so the car's current one is named. A level that the
            // table lacks reads "?".
            const auto* level = FindBy(tables.levels, &Tables::Row::id, entry.car->level);
            return call.Say({"%1に昇級しました！", "Promoted to %1!"}).arg(level ? level->name : "?");
        }
        case ActivityType::Operation: break;
    }
    return call.Say({"いつもプレイありがとうございます。", "Thank you for playing."});
}

Json Describe(const Call& call, const Entry& entry) {
    const auto& [player, car, activity] = entry;
    const bool isMine = player->id == call.accountId;
    // The remainder keeps the backdrop in range and the same for an activity each time. The path
    // is used only when the activity has a photo.
    const QString photo = art::CarPhotoPath(car->visualModel, car->color, activity->id % art::backdropCount);
    return {{"id", activity->id},
            {"target", isMine ? 0 : 1},
            {"friend_id", isMine ? 0 : player->id},
            {"type", activity->type},
            {"result_type", activity->earnedStamp ? "STAMP" : "WIN"},
            {"date", call.Time(activity->at)},
            {"car_id", car->id},
            {"img_url", call.PictureUrl(car->picture)},
            {"user_name", player->name},
            {"car_name", car->name},
            {"content", ContentOf(call, entry)},
            {"visual_model_id", car->visualModel},
            {"user_icon_id", player->icon},
            {"default_color", car->color},
            {"album_url", activity->hasPhoto ? call.PictureUrl(photo) : ""},
            {"level", activity->type == ActivityType::LevelUp ? car->level : 0},
            {"timestamp", call.Time(activity->at)}};
}

Json GetTimeline(Call& call) {
    // The cursor's two members come together or not at all. Only the id is used for paging.
    if (call.Has("timeline_id") != call.Has("timestamp")) throw Violation("half a cursor");
    // Without a cursor the limit lies above the ids in use, which gives the newest page. The limit
    // itself is excluded: a cursor of 1040 continues with 1039 or lower, so the last entry of the
    // previous page is not repeated.
    const int before = call.Has("timeline_id") ? call.Integer("timeline_id") : std::numeric_limits<int>::max();
    const auto types = call.Member("types").get<std::vector<ActivityType>>();

    std::vector<Entry> entries;
    for (const Account& player : call.state.accounts) {
        if (player.id != call.accountId && !IsFriend(call.Me(), player)) continue;
        for (const Activity& activity : player.card.timeline) {
            // An activity whose car is no longer on the card is skipped, because an entry is
            // described through its car.
            const Car* car = FindBy(player.card.cars, &Car::id, activity.carId);
            if (car && activity.id < before && Contains(types, activity.type))
                entries.push_back({&player, car, &activity});
        }
    }
    std::ranges::sort(entries, std::greater{}, [](const Entry& entry) { return entry.activity->id; });

    // Has to be determined before the cut: 21 matches give a page of 20 and true, exactly 20 give
    // false.
    const bool haveOlder = entries.size() > pageSize;
    if (haveOlder) entries.resize(pageSize);
    return {{"timelines", ListOf(entries, [&](const Entry& entry) { return Describe(call, entry); })},
            {"have_older_timeline", haveOlder}};
}

}  // namespace

Commands TimelineCommands() {
    return {{"GetTimelineV2",
             Kind::Session,
             {Optional(Integer("timeline_id")), Optional(Integer("timestamp")), Integers("types")},
             GetTimeline}};
}

}  // namespace standin
