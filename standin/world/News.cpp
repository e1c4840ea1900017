/*
 * Answers with the news topics, the app's settings and a questionnaire. The topics are a fixed
 * list whose ages are counted in days, and GetMstTopics turns these into dates relative to the
 * current day, so the news does not grow old. Texts are kept in two languages and chosen through
 * the call when an answer is built. The order of the topics and the order of TopicType both carry
 * meaning, because ids and categories are taken from them.
 */
#include "standin/art/Pictures.h"
#include "standin/world/Command.h"
#include "standin/world/Votes.h"

namespace standin {
namespace {

// The position is what counts: it is sent as the number in "type" and picks the category in
// CategoryOf. A new type must go at the end and needs a name there.
enum class TopicType { Update, News, Future, MaintenanceAndBug };

struct Topic {
    TopicType type;
    // Counted back from the midnight of the call: 0 is today and 20 is twenty days earlier.
    int daysAgo;
    Words title;
    Words content;
    // The banner is drawn from the title, so there is no picture to name here.
    bool hasBanner = false;
    // Left empty for a topic without a page, which then gets an empty "link_url".
    QString page;
};

/// Newest first.
std::vector<Topic> Topics() {
    using enum TopicType;
    // Add new topics at the top with the smallest age. GetMstTopics numbers them by position and
    // does not sort.
    return {
        {News,
         0,
         {"店舗対抗戦 エリア決勝開催中", "Region finals are under way"},
         {"予選を勝ち抜いた店舗がエリア代表の座を争います。\n途中経過はランキングで確認できます。",
          "The stores that came through qualifying now race for their region.\nFollow the standings in the rankings."},
         true,
         Addresses::News + "tournament"},
        {Update,
         1,
         {"新コース「Grand Circuit」登場", "New course: Grand Circuit"},
         {"海沿いを一周する最長コースがタイムアタックに加わりました。\n最初の記録を刻みましょう。",
          "Our longest course, a full lap of the coast, has joined time attack.\nGo and set the first record."},
         true,
         Addresses::OfficialSite + "system/course/"},
        {MaintenanceAndBug,
         2,
         {"定期メンテナンスのお知らせ", "Scheduled maintenance"},
         {"毎週火曜日の4:00から7:00までメンテナンスを行います。\nその間はアプリをご利用いただけません。",
          "We carry out maintenance every Tuesday from 4:00 to 7:00.\nThe app is unavailable during that time."}},
        {Future,
         3,
         {"次回アップデート予告", "Coming in the next update"},
         {"人気投票で1位になった車がゲームに登場します。\n続報をお待ちください。",
          "The car that wins the vote will join the game.\nMore news soon."},
         true},
        {Update,
         5,
         {"Hayamori Raiko Zero 参戦", "The Hayamori Raiko Zero arrives"},
         {"Hayamoriの最新スーパーカーが選べるようになりました。", "Hayamori's latest supercar is now yours to drive."},
         true,
         Addresses::OfficialSite + "system/car/"},
        {News,
         8,
         {"ナイトクルーズ週間スタート", "Night Cruise Weeks have begun"},
         {"店舗にチェックインしてイベントマイルを貯めましょう。\n目標を達成するとチケットがもらえます。",
          "Check in at a store to earn event miles.\nReach the goal and a ticket is yours."},
         true},
        {MaintenanceAndBug,
         10,
         {"称号の表示不具合を修正しました", "Titles show correctly again"},
         {"一部の称号が途中で切れて表示される不具合を修正しました。",
          "We have fixed a fault that cut some titles short."}},
        {News,
         12,
         {"フレンド招待キャンペーン", "Bring-a-friend campaign"},
         {"5つのミッションを達成してフルチューンチケットを手に入れましょう。",
          "Clear five missions to earn a full-tune ticket."},
         false,
         Addresses::Campaign},
        {Update,
         20,
         {"BGMを3曲追加", "Three new tracks"},
         {"アルバム「Coastline」の楽曲を追加しました。", "Tracks from the album Coastline have been added."},
         false,
         Addresses::OfficialSite + "bgm/"},
    };
}

QString CategoryOf(const Call& call, TopicType type) {
    // Indexed by TopicType, so Update gives "Arcade", News "Event" and MaintenanceAndBug "App".
    // Future has an empty name.
    const Words names[] = {{"アーケード", "Arcade"}, {"イベント", "Event"}, {}, {"アプリ", "App"}};
    return call.Say(names[static_cast<int>(type)]);
}

Json GetMstTopics(Call& call) {
    const auto topics = Topics();
    // Ids count down from the number of topics, so the nine here get 9 to 1. A topic added at the
    // top becomes 10 and the others keep their ids. This needs the topics to be described in
    // order, once each.
    auto id = topics.size();
    const auto describe = [&](const Topic& topic) {
        const qint64 date = call.Midnight(-topic.daysAgo);
        // Used twice below, so the banner shows the title in the same language as the text.
        const QString title = call.Say(topic.title);
        return Json{{"id", id--},
                    {"publish_at", date},
                    {"title", title},
                    {"date", date},
                    {"type", topic.type},
                    {"category", CategoryOf(call, topic.type)},
                    {"content", call.Say(topic.content)},
                    {"link_url", topic.page.isEmpty() ? "" : call.Url(topic.page)},
                    {"img_url", topic.hasBanner ? call.PictureUrl(art::BannerPath(art::BannerKind::News, title)) : ""},
                    {"start_at", date},
                    {"end_at", 0}};
    };
    return {{"topics", ListOf(topics, describe)}, {"vote", DescribeVoteBanner(call)}};
}

Json GetAppConfig(Call& call) {
    return {{"id", 1},
            {"help_page_url", call.Url(Addresses::Faq)},
            {"android_store_url", call.Url(Addresses::AppStore)},
            {"ios_store_url", call.Url(Addresses::AppStore)},
            {"app_version_up_msg",
             call.Say({"新しいバージョンのアプリが公開されています。", "A new version of the app is available."})}};
}

Json GetQuestionnaire(Call& call) {
    // The period moves with the current day, so the questionnaire is open whenever it is asked
    // for. Taking a minute from the midnight ten days ahead makes it end at 23:59 on the ninth
    // day.
    return {{"id", 1},
            {"start_at", call.Midnight(-4)},
            {"end_at", call.Midnight(10) - minute},
            {"site_url", call.Url(Addresses::Questionnaire)},
            {"title", call.Say({"アンケートのお願い", "Tell us what you think"})},
            {"message", call.Say({"より良いゲームづくりのため、3分ほどのアンケートにご協力ください。",
                                  "Help us make a better game by answering a three-minute survey."})}};
}

}  // namespace

Commands NewsCommands() {
    return {
        {"GetMstTopics", Kind::Master, {}, GetMstTopics},
        {"GetAppConfig", Kind::Plain, {}, GetAppConfig},
        {"GetQuestionnaire", Kind::Session, {}, GetQuestionnaire},
    };
}

}  // namespace standin
