/*
 * Serves the pages that the app's notices lead to, such as the tournament, the vote and the update
 * page. A table pairs the beginning of an address with the function that builds its page, and the
 * first match answers. The pages for events share `Announcement`, which sets a banner above their
 * sections.
 */
#include "standin/pages/NoticePages.h"

#include "standin/Addresses.h"
#include "standin/art/Pictures.h"

namespace standin {
namespace {

using art::BannerKind;

// The title arrives already translated and serves twice, as the page's heading and as input for
// the banner's path, so the picture is requested with the same wording.
Page Announcement(Language say, BannerKind kind, const QString& title) {
    return Page(say, Page::Brand::Game, title).Picture(art::BannerPath(kind, title));
}

Page Tournament(Language say) {
    return Announcement(say, BannerKind::Event, say("店舗対抗戦", "Store tournament"))
        .Section(say("予選", "Qualifying"), say("店舗のみんなでポイントを集めて、エリア決勝を目指そう。",
                                                "Earn points with everyone at your store to reach the region final."))
        .Section(say("エリア決勝", "Region finals"),
                 say("各エリアの1位が全国決勝へ。途中経過はアプリのランキングで確認できます。",
                     "Each region sends its winner to the national final. Follow the standings in the app."));
}

Page Vote(Language say) {
    return Announcement(say, BannerKind::Vote, say("人気投票", "The fans' vote"))
        .Section(say("投票のしかた", "How to vote"),
                 say("プレイで集めた票を、アプリから好きな候補に投じてください。",
                     "Earn votes by playing, and cast them for your favourite in the app."))
        .Section(say("結果発表", "Results"),
                 say("順位はアプリの投票画面で確認できます。", "The app's vote screen shows the standings."));
}

Page Campaign(Language say) {
    return Announcement(say, BannerKind::Campaign, say("キャンペーン", "Campaign"))
        .Section(say("参加方法", "How to enter"),
                 say("期間中に5つのミッションを達成して、アプリのキャンペーン画面でチケットを受け取ろう。",
                     "Clear five missions while it runs, and claim your ticket on the app's campaign screen."));
}

// Has no form, so nothing can be sent. The link relies on the "opinion/" chapter in
// OfficialPages.cpp and breaks if that path changes.
Page Questionnaire(Language say) {
    return Page(say, Page::Brand::Game, say("アンケート", "Questionnaire"))
        .Lead(say("ご協力ありがとうございます。デモでは回答を受け付けていません。",
                  "Thank you for stopping by. The demo collects no answers."))
        .Link(say("みなさまの声", "What other players say"), Addresses::OfficialSite + "opinion/");
}

Page AppStore(Language say) {
    return Page(say, Page::Brand::Game, say("アプリの更新", "Update the app"))
        .Lead(say("実際のサービスでは、ここでストアのページが開きます。",
                  "With a real server, this is the app's page in the store."));
}

}  // namespace

std::optional<Page> NoticePage(const HttpRequest& request, Language language) {
    const std::pair<QString, Page (*)(Language)> pages[] = {
        {Addresses::News, Tournament},   {Addresses::Vote, Vote},
        {Addresses::Campaign, Campaign}, {Addresses::Questionnaire, Questionnaire},
        {Addresses::AppStore, AppStore},
    };
    // Only the beginning has to match, so `News` followed by anything more still shows the
    // tournament. If one address begins with another, the longer one must stand higher in the
    // table.
    for (const auto& [path, write] : pages)
        if (request.path.startsWith(path)) return write(language);
    return std::nullopt;
}

}  // namespace standin
