/*
 * Answers requests for the maker's pages, from the terms to the contact page. Each page has a
 * function that takes the language and chains calls on a `Page`; every call appends a block, so
 * the order of the calls is the order on the screen. Texts come in pairs, Japanese first and
 * English second, and `say` picks one. `MakerPage` looks the request's path up in a table and runs
 * just the function that matches. Nothing is remembered between requests.
 */
#include "standin/pages/MakerPages.h"

#include "standin/Addresses.h"

namespace standin {
namespace {

using Brand = Page::Brand;

// Both the links and the table in `MakerPage` use these constants, so a link cannot drift away
// from its page. Pages that other files link to as well, such as `Contact`, take their address
// from `Addresses`.
const QString TermsPath = Addresses::AccountSite + "terms.html";
const QString AccountSettingsPath = Addresses::AccountSite + "account.html";
const QString PrivacyPath = Addresses::CorporateSite + "privacy/";

// The chained calls hand back a reference to the temporary page, and returning by value copies it
// before the temporary is gone. With a return type of `Page&` the caller would get a dangling
// reference. The other builders here work the same way.
Page Terms(Language say) {
    return Page(say, Brand::Account, say("利用規約", "Terms of use"))
        .Lead(say("Velmorをご利用になる前にお読みください。", "Please read these before you use Velmor."))
        .Section(say("1. このアプリについて", "1. What the app is"),
                 say("Velmorは、ゲームセンターでのプレイデータを確認できる無料のアプリです。",
                     "Velmor is a free app that shows the cars, records and rewards you earn at the arcade."))
        .Section(
            say("2. アカウント", "2. Your account"),
            say("アカウントはこの端末に保存されます。機種変更に備えて、Harrowlinde IDとの連携をおすすめします。",
                "Your account is kept on this device. Link a Harrowlinde ID so that you can restore it on another."))
        .Section(
            say("3. マナー", "3. Fair play"),
            say("名前や記録は他のプレイヤーにも表示されます。人を傷つける名前や、他人のカードの使用はおやめください。",
                "Other players see your name and records. Do not choose a hurtful name or use someone else's card."))
        .Section(say("4. マイルとチケット", "4. Miles and tickets"),
                 say("ゲーム内でのみ使用でき、換金や譲渡はできません。有効期限があるものもあります。",
                     "They are for use in the game only, cannot be sold or handed on, and may expire."))
        .Section(say("5. 安全", "5. Safety"),
                 say("運転中や歩きながらの操作はおやめください。レースはゲームの中だけで。",
                     "Never use the app while driving or walking. Keep the racing in the game."));
}

// The brand decides the name in the page's header and the accent colour. This page carries the
// maker's own brand although the account pages link to it, so the header changes on the way.
Page Privacy(Language say) {
    return Page(say, Brand::Maker, say("プライバシーポリシー", "Privacy policy"))
        .Lead(say("お預かりする情報と、その使いみちについて。", "What we keep about you, and why."))
        .Section(say("アカウント", "Account"),
                 say("名前、誕生日、端末の種類、登録したカードのプレイデータを保存します。",
                     "Your name, birthday and kind of device, and the play data of the card you register."))
        .Section(say("位置情報", "Position"), say("近くの店舗の検索とチェックインに使用します。",
                                                  "Used to find arcades near you and to check in at them."))
        .Section(say("カメラ", "Camera"),
                 say("アクセスコードの読み取りでは、枠内の画像だけを文字認識サービスに送信します。",
                     "To read an access code, only the strip inside the frame is sent for text detection."))
        .Section(say("公開範囲", "Who sees what"),
                 say("最後にプレイした店舗を誰に見せるかは、アプリの設定で選べます。",
                     "You choose in the app's settings who may see where you last played."));
}

// The entry page of the account site. Its title is a name that is the same in both languages, so
// it does not go through `say`.
Page AccountTop(Language say) {
    return Page(say, Brand::Account, "Harrowlinde ID")
        .Lead(say("ひとつのIDで、カードとデータをずっと安全に。", "One ID keeps your cards and your garage safe."))
        .Link(say("アカウント設定", "Account settings"), AccountSettingsPath)
        .Link(say("利用規約", "Terms of use"), TermsPath)
        .Link(say("プライバシーポリシー", "Privacy policy"), PrivacyPath)
        .Link(say("よくある質問", "Questions and answers"), Addresses::Faq);
}

// Both rows are plain text and there is no form, so the page has nothing to submit or store. `off`
// is worked out once because the two rows share it.
Page AccountSettings(Language say) {
    const QString off = say("オフ", "Off");
    return Page(say, Brand::Account, say("アカウント設定", "Account settings"))
        .Lead(say("デモでは情報が端末の外に出ないため、変更する項目はありません。",
                  "In the demo nothing leaves this computer, so there is nothing to change."))
        .Row(say("メールマガジン", "Newsletter"), off)
        .Row(say("利用状況の分析", "Usage statistics"), off)
        .Link(say("プライバシーポリシー", "Privacy policy"), PrivacyPath);
}

// In a row the first text stands on the left and the second on the right in smaller type.
Page LegalNotice(Language say) {
    return Page(say, Brand::Maker, say("法律に基づく表記", "Legal notice"))
        .Row(say("事業者", "Operator"), say("Harrowlinde（架空の会社）", "Harrowlinde (an invented company)"))
        .Row(say("価格", "Price"), say("無料", "Free"))
        .Link(say("お問い合わせ", "Contact"), Addresses::Contact);
}

// Some answers describe what `AccountPages` does: an ID that belongs to another player is refused
// there with `LinkedElsewhere`, and restoring is its hand-over end page. A change to those rules
// has to be repeated in these texts.
Page Faq(Language say) {
    return Page(say, Brand::Maker, say("よくある質問", "Questions and answers"))
        .Section(say("ガレージが開けません", "Why is my garage locked?"),
                 say("Harrowlinde IDを連携し、カードを登録すると開けるようになります。",
                     "It opens once you have linked a Harrowlinde ID and registered your card."))
        .Section(say("アクセスコードはどこにありますか？", "Where is my access code?"),
                 say("カード裏面の20桁の数字です。入力するか、カメラで読み取ってください。",
                     "It is the 20 digits on the back of the card. Type them in, or read them with the camera."))
        .Section(
            say("IDを連携できません", "Why can't I link my ID?"),
            say("ひとつのIDに連携できるプレイヤーはひとりです。連携済みの場合は、スタート画面から引き継いでください。",
                "An ID belongs to one player. If yours is linked already, restore it from the start screen."))
        .Section(say("機種変更するには？", "How do I move to a new device?"),
                 say("新しい端末のスタート画面で引き継ぎを選び、連携したIDでログインしてください。",
                     "Choose to restore on its start screen, and log in with your linked ID."))
        .Link(say("お問い合わせ", "Contact"), Addresses::Contact);
}

// This page and `Faq` link to each other, and both addresses must stay in the table below for that
// to work. The mail address is shown as text, not as a link.
Page Contact(Language say) {
    return Page(say, Brand::Maker, say("お問い合わせ", "Contact"))
        .Lead(say("アプリに表示されるお問い合わせコードを添えてご連絡ください。",
                  "Please quote the inquiry code that the app shows you."))
        .Row(say("メール", "Mail"), "support@example.com")
        .Row(say("受付時間", "Hours"), "10:00 – 18:00")
        .Link(say("よくある質問", "Questions and answers"), Addresses::Faq);
}

}  // namespace

std::optional<Page> MakerPage(const HttpRequest& request, Language language) {
    // The table holds pointers to the builders, so listing a page here does not build it. A new
    // page needs a row, or its address finds nothing.
    const std::pair<QString, Page (*)(Language)> pages[] = {
        {TermsPath, Terms},
        {PrivacyPath, Privacy},
        {Addresses::AccountSite, AccountTop},
        {AccountSettingsPath, AccountSettings},
        {Addresses::LegalNotice, LegalNotice},
        {Addresses::Faq, Faq},
        {Addresses::Contact, Contact},
    };
    // Paths must be equal, so the order of the rows does not matter. With a prefix test the row
    // for `AccountSite` would also catch `AccountSettingsPath`, which begins with it and stands
    // one row further down.
    for (const auto& [path, write] : pages)
        if (request.path == path) return write(language);
    // The sign-up and login paths end up here too, although they lie under the account site;
    // `AccountPages` answers those.
    return std::nullopt;
}

}  // namespace standin
