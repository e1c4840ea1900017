/*
 * Builds the game's official site from the `Chapters` table. The top page links to every chapter
 * in it, and `OfficialPage` finds a chapter by the same path, so one row provides both the link
 * and the page. The catalogue chapters read their rows with `ReadCells` on each request, while the
 * others are fixed text.
 */
#include "standin/pages/OfficialPages.h"

#include "standin/Addresses.h"
#include "standin/art/Pictures.h"
#include "standin/world/Tables.h"

namespace standin {
namespace {

void WriteCars(Page& page, Language say) {
    page.Lead(say("あなたの一台を見つけよう。", "Find the one that is yours."));
    QString maker;
    // `value` gives an empty string for a column that a row lacks, so a short row leaves a gap on
    // the page instead of reading past the end.
    for (const QStringList& car : ReadCells("car_models", 1)) {
        // `exchange` stores the new maker and returns the previous one, so a heading appears
        // wherever the name changes. Makers A, A, B give two headings, but A, B, A give three: the
        // table has to be grouped by maker.
        if (std::exchange(maker, car.value(4)) != car.value(4)) page.Heading(maker);
        const int model = car.value(3).toInt();
        page.Picture(art::CarPhotoPath(model, model, model), car.value(5), car.value(7) + say("馬力", " HP"));
    }
}

void WriteCourses(Page& page, Language say) {
    page.Lead(say("港から峠まで、すべてのコースでタイムアタックに挑戦できます。",
                  "From the harbour to the pass, every course is open for time attack."));
    for (const QStringList& course : ReadCells("course_timeAttack")) page.Row(course.value(1), course.value(2));
}

void WriteItems(Page& page, Language say) {
    page.Lead(say("スクラッチで手に入るアイテムの一覧です。", "Everything that a scratch card can win you."));
    for (const QStringList& item : ReadCells("scratch_item")) page.Row(item.value(2));
}

void WriteMusic(Page& page, Language say) {
    page.Lead(say("アプリのBGMは設定で変更できます。", "Choose the app's own music in its settings."));
    // Read once, before the loop, because every album goes through the whole list. A track whose
    // category matches no album is not shown.
    const auto tracks = ReadCells("bgm", 1);
    for (const QStringList& album : ReadCells("bgm_category")) {
        page.Heading(album.value(1));
        // Numbers are padded to two digits: "7" becomes "07", while "12" and "100" stay as they
        // are.
        for (const QStringList& track : tracks)
            if (track.value(1) == album.value(0)) page.Row(track.value(5), track.value(2).rightJustified(2, '0'));
    }
}

void WriteOpinions(Page& page, Language say) {
    page.Lead(say("いただいた声は開発チームがすべて読んでいます。", "The team reads everything that you send."))
        .Section(say("「逆走コースを増やして！」", "“More reverse courses, please!”"),
                 say("ただいまテスト走行中です。続報をお待ちください。", "Our test drivers are on it. Watch the news."))
        .Section(say("「愛車の写真を残したい」", "“I want to keep my car's photos.”"),
                 say("アルバムから端末に保存できるようになりました。", "You can now save them from the album."))
        .Link(say("意見を送る", "Send us your opinion"), Addresses::Contact);
}

void WriteLocations(Page& page, Language say) {
    page.Lead(say("お近くの店舗は、アプリのチェックイン画面の地図で探せます。",
                  "The map on the app's check-in screen shows the arcades near you."));
}

// Plain pointers keep this a literal type, which lets the table below be `constexpr`.
struct Chapter {
    const char* path;
    const char* japanese;
    const char* english;
    void (*write)(Page&, Language);
};

// The order here is the order of the links on the top page. Each path is appended to
// `OfficialSite`.
constexpr Chapter Chapters[] = {
    {"system/car/", "登場車種", "Cars", WriteCars},
    {"system/course/", "コース", "Courses", WriteCourses},
    {"terminal/dressup/", "アイテム", "Items", WriteItems},
    {"bgm/", "BGM", "Music", WriteMusic},
    {"locations/", "設置店舗", "Where to play", WriteLocations},
    {"opinion/", "ご意見", "Opinions", WriteOpinions},
};

Page Top(Language say) {
    Page page(say, Page::Brand::Game, say("夜は、走るためにある。", "The night is for driving."));
    page.Picture(art::CarPhotoPath(1, 0));
    for (const Chapter& chapter : Chapters)
        page.Link(say(chapter.japanese, chapter.english), Addresses::OfficialSite + chapter.path);
    return page;
}

}  // namespace

std::optional<Page> OfficialPage(const HttpRequest& request, Language say) {
    if (request.path == Addresses::OfficialSite) return Top(say);
    for (const Chapter& chapter : Chapters) {
        // The path must match in full, including the final slash: "bgm/" is found and "bgm" is
        // not.
        if (request.path != Addresses::OfficialSite + chapter.path) continue;
        Page page(say, Page::Brand::Game, say(chapter.japanese, chapter.english));
        chapter.write(page, say);
        return page;
    }
    return std::nullopt;
}

}  // namespace standin
