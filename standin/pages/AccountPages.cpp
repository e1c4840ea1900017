/*
 * Plays the maker account's login in two stages. A door page checks the request, takes mail and
 * password, and sends the browser on to `redirect_uri` with a fresh one-time code. The end page at
 * that address swaps the code for the mail address and has the world link or hand over the player
 * behind the token. `mailByCode` ties the two requests together, so a code works only in the
 * instance that issued it, and `mutex` guards the map because each connection has its own thread.
 */
#include "standin/pages/AccountPages.h"

#include <QUuid>

#include "standin/Addresses.h"
#include "standin/http/Violation.h"

namespace standin {
namespace {

// The first two names are appended to the account site's address; the two ends are whole paths
// that follow `baseUrl`.
constexpr const char* SignUpPage = "signup.html";
constexpr const char* LoginPage = "v2/oauth2/auth";
constexpr const char* LinkEnd = "/hlid_login/accepted";
constexpr const char* RestoreEnd = "/hlid_login/handover_accepted";

}  // namespace

std::optional<HttpResponse> AccountPages::Serve(const HttpRequest& request) {
    if (request.path == Addresses::AccountSite + SignUpPage) return ServeDoor(Door::SignUp, request);
    if (request.path == Addresses::AccountSite + LoginPage) return ServeDoor(Door::Login, request);
    if (request.path == LinkEnd || request.path == RestoreEnd) return ServeEnd(request);
    return std::nullopt;
}

HttpResponse AccountPages::ServeDoor(Door door, const HttpRequest& request) {
    const QString redirect = request.Parameter("redirect_uri");
    // Demands the server's own address, an end page and "?token=", in that order. Since the
    // question mark is then present, "&code=" can simply be appended below.
    const auto leadsTo = [&](const char* end) { return redirect.startsWith(baseUrl + end + "?token="); };
    // These checks come before the method is looked at, so they cover showing the form as well as
    // sending it. The form names no action, so the browser posts to the same address and the query
    // comes along again.
    Violation::Unless(request.Parameter("client_id") == "velmor_app", "the client is unknown");
    Violation::Unless(request.Parameter("scope") == Scope, "the scope is unknown");
    Violation::Unless(leadsTo(LinkEnd) || leadsTo(RestoreEnd), "redirect_uri must be an end page with a token");
    if (request.method != "POST") return ShowForm(door, request);

    // Spaces around the mail address are dropped, so " a@b " counts as "a@b". Spaces in the
    // password are kept.
    const QString mail = request.Parameter("mail").trimmed();
    const QString password = request.Parameter("password");
    if (!mail.contains('@') || password.isEmpty()) {
        return ShowForm(door, request,
                        say("メールアドレスとパスワードを入力してください。", "Enter a mail address and a password."));
    }
    const PageResult result =
        door == Door::SignUp ? world.CreateMakerAccount(mail, password) : world.CheckMakerAccount(mail, password);
    // A refusal shows the form again with the mail address filled in and the password empty.
    if (result != PageResult::Done) return ShowForm(door, request, Explain(result));
    // A redirect ending in "?token=T" becomes "?token=T&code=C", which gives the end page both the
    // player and the login.
    return HttpResponse::Redirect(redirect + "&code=" + IssueCode(mail));
}

HttpResponse AccountPages::ShowForm(Door door, const HttpRequest& request, const QString& complaint) const {
    const bool isSignUp = door == Door::SignUp;
    // `ServeDoor` has already made sure that the redirect leads to one of the two ends, so
    // whatever is not a restore is a link.
    const bool isRestore = request.Parameter("redirect_uri").contains(RestoreEnd);
    const QString signUp = say("新規登録", "Sign up");
    const QString logIn = say("ログイン", "Log in");

    Page page(say, Page::Brand::Account, isSignUp ? signUp : logIn);
    page.Lead(isRestore ? say("連携済みのIDでログインすると、この端末にデータを引き継げます。",
                              "Log in with your linked ID to bring your data to this device.")
                        : say("IDを連携すると、カードの登録やデータの引き継ぎができます。",
                              "Link an ID to register your card and keep your data safe."));
    if (!complaint.isEmpty()) page.Alert(complaint);
    page.Form(Page::Field("mail", "email", say("メールアドレス", "Mail address"), request.Parameter("mail")) +
                  Page::Field("password", "password", say("パスワード", "Password")),
              isSignUp ? signUp : logIn);

    // Keeps the question mark and everything after it, so that client, scope and redirect survive
    // a change of door. "/x?a=1" gives "?a=1".
    const QString query = request.address.sliced(request.address.indexOf('?'));
    // The login page offers no sign-up during a restore, because a new ID has no player to bring
    // back.
    if (isSignUp)
        page.Link(say("IDをお持ちの方はこちら", "I already have an ID"), Addresses::AccountSite + LoginPage + query);
    else if (!isRestore)
        page.Link(say("IDを新しく作る", "Create a new ID"), Addresses::AccountSite + SignUpPage + query);

    const QString hint =
        isSignUp ? say("架空のアドレスで登録できます。メールは届きません。本物のパスワードは使わないでください。",
                       "Sign up with any made-up address; no mail is sent. Do not use a real password.")
                 : say("%1 に好きなパスワードでログインできます。", "%1 takes any password.")
                       .arg(isRestore ? World::VeteranMail : World::SpareMail);
    return page.Section(say("お試しの方へ", "Just trying it out?"), hint).Response();
}

HttpResponse AccountPages::ServeEnd(const HttpRequest& request) {
    // This uses the code up even if the world refuses afterwards, so reloading an end page reports
    // that it has expired. An empty result can only mean an unknown code, as `ServeDoor` issues
    // codes just for addresses with an '@'.
    const QString mail = RedeemCode(request.Parameter("code"));
    if (mail.isEmpty()) return Page::Bare(Explain(PageResult::UnknownToken));

    const bool isLink = request.path == LinkEnd;
    const QString token = request.Parameter("token");
    const PageResult result = isLink ? world.Link(token, mail) : world.HandOver(token, mail);
    if (result != PageResult::Done) return Page::Bare(Explain(result));

    // The app knows a link by how the text begins and a restore by how it ends, and turns \n into a line break.
    return Page::Bare(
        isLink ? say(R"(連携完了\nHarrowlinde IDと連携しました。)", R"(Link complete\nYour Harrowlinde ID is linked.)")
               : say(R"(おかえりなさい。\nデータの引き継ぎが完了しました。)",
                     R"(Welcome back.\nYour account has been restored.)"));
}

QString AccountPages::Explain(PageResult result) const {
    switch (result) {
        case PageResult::Done: break;
        case PageResult::UnknownToken:
            return say("ページの有効期限が切れました。最初からやり直してください。",
                       "This page has expired. Please start again.");
        case PageResult::WrongLogin:
            return say("メールアドレスまたはパスワードが違います。", "The mail address or the password is wrong.");
        case PageResult::MailTaken:
            return say("このメールアドレスは登録済みです。", "That mail address already has an ID.");
        case PageResult::LinkedElsewhere:
            return say("このIDは別のプレイヤーと連携されています。", "This ID is already linked to another player.");
        case PageResult::NothingToRestore:
            return say("このIDには引き継げるデータがありません。",
                       "No player is linked to this ID, so there is nothing to restore.");
    }
    // Reached for `Done`. `ShowForm` leaves the alert out when the complaint is empty.
    return {};
}

QString AccountPages::IssueCode(const QString& mail) {
    // `Id128` gives 32 hexadecimal digits without braces or hyphens, which need no escaping in the
    // redirect's query.
    const QString code = QUuid::createUuid().toString(QUuid::Id128);
    const std::scoped_lock lock(mutex);
    mailByCode[code] = mail;
    return code;
}

QString AccountPages::RedeemCode(const QString& code) {
    const std::scoped_lock lock(mutex);
    // Finds and removes the entry in one step under the lock, so of two requests with the same
    // code only one gets the mail address. An unknown code gives an empty node.
    const auto entry = mailByCode.extract(code);
    return entry ? entry.mapped() : QString();
}

}  // namespace standin
