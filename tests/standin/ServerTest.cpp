#include <QBuffer>
#include <QImage>
#include <QUrl>

#include "framework/config/VelmorUrl.h"
#include "framework/text/Localize.h"
#include "platform/codec/Aes.h"
#include "platform/codec/Digest.h"
#include "platform/codec/Lz4.h"
#include "platform/codec/Zip.h"
#include "platform/core/Clock.h"
#include "platform/device/Files.h"
#include "platform/device/HttpRequest.h"
#include "server/Api.h"
#include "server/commands/GetUserStatusApi.h"
#include "standin/Home.h"
#include "standin/art/Pictures.h"
#include "tests/support/Rig.h"

namespace velmor {
namespace {

using Document = standin::Json;
using testing::ElementsAre;
using testing::HasSubstr;

Document Parse(const QByteArray& text) {
    return Document::parse(text.toStdString());
}

Document Command(const char* name) {
    return {{"_name", name}};
}

/// A client written by hand, so that the stand-in is not judged by the app's own idea of the protocol.
struct Client : Rig {
    using Rig::Rig;

    HttpResponse Get(const QString& url) { return Await(HttpRequest::Get(url, 60)); }
    HttpResponse Post(const QString& url, const QByteArray& type, const QByteArray& body) {
        return Await(HttpRequest::Post(url, body, 60, {{"Content-Type", type}}));
    }

    // Returns without waiting, so that a test can have several requests open at once. Send is the
    // same with the wait added.
    HttpRequest Start(const std::vector<Document>& commands) {
        const std::string body = Document{{"commands", commands}}.dump();
        return HttpRequest::Post(server.Url("/api?t=1"), QByteArray::fromStdString(body), 60, headers);
    }
    HttpResponse Send(const std::vector<Document>& commands) { return Await(Start(commands)); }

    /// Empty when the answer cannot be decoded.
    std::vector<Document> Lines(const HttpResponse& response) const {
        // Undoes the server's steps in reverse: decrypt first, then unpack to the size given in
        // the header. The key changes at login but the IV stays the initial one. If decryption
        // fails, an empty block goes on to the unpacking, and the result is no lines.
        const auto block = Aes::Decrypt(response.body, key, server.GetKeys().initialIV);
        const auto text = Lz4::Decompress(block.value_or(""), response.Header("X-Response-Json-Size").toInt());
        std::vector<Document> lines;
        if (text && !text->isEmpty())
            for (const QByteArray& line : text->split('\n')) lines.push_back(Parse(line));
        return lines;
    }
    // These are the statuses inside the answer, one for each line, and not the HTTP status. An
    // answer that cannot be decoded gives an empty list.
    std::vector<int> Statuses(const std::vector<Document>& commands) {
        std::vector<int> statuses;
        for (const Document& line : Lines(Send(commands))) statuses.push_back(line.at("status"));
        return statuses;
    }
    // Throws if no line could be decoded, which ends the test at once instead of going on with
    // empty data.
    Document Ask(const Document& command) { return Lines(Send({command})).at(0).at("data"); }

    static Document WithDevice(Document command) {
        command.update({{"device_token", "d"},
                        {"device_info", "i"},
                        {"os_version", "o"},
                        {"device_type", "Desktop"},
                        {"app_version", "34"},
                        {"platform", "android"}});
        return command;
    }
    // The answer to Login or SignUp is still encrypted with the old key, so Ask has to finish
    // before the key is replaced. The headers are appended each time, so a client should enter
    // only once.
    void Enter(const Document& command) {
        const Document data = Ask(WithDevice(command));
        headers.push_back({"X-Session-Id", data.at("session_id").get<QString>().toUtf8()});
        headers.push_back({"X-Mst-If-Modified-Since", "0"});
        headers.push_back({"X-Resource-If-Modified-Since", "0"});
        key = QByteArray::fromBase64(data.at("key").get<QString>().toUtf8());
    }
    void EnterAs(const QString& uniqueId) { Enter({{"_name", "Login"}, {"unique_id", uniqueId}}); }

    /// Fills in an account page and gives the body of the page that it leads to.
    QString Submit(const QString& page, const QString& mail) {
        // The plus sign stands for a space in a form, so the password is two words. The mail is
        // percent-encoded because a bare plus or ampersand in it would change the form.
        const QByteArray form = "password=secret+word&mail=" + QUrl::toPercentEncoding(mail);
        const QString html = Post(page, "application/x-www-form-urlencoded", form).body;
        return html.section("<body>", -1).section("</body>", 0, 0);
    }

    // The order counts: Enter appends the session id behind these four, and a test reaches it as
    // headers[4].
    std::vector<HttpHeader> headers{{"X-Accept-Encoding", "lz4,encrypt"},
                                    {"Content-Type", "application/json"},
                                    {"X-Client-Version", "34"},
                                    {"X-Platform", "android"}};
    QByteArray key = server.GetKeys().initialKey;
};

TEST(StandinServer, EncryptsWithTheSessionKeyExactlyWhenTheSessionIsSent) {
    Client client;
    const HttpResponse plain = client.Send({Command("GetNonce")});
    // One readable line here proves that the initial key was used, as the client has no other yet.
    EXPECT_EQ(client.Lines(plain).size(), 1u);
    EXPECT_EQ(plain.Header("X-Timestamp").toLongLong(), client.Now().toSecsSinceEpoch());

    client.EnterAs(client.UniqueId());
    EXPECT_NE(client.key, client.server.GetKeys().initialKey);
    EXPECT_THAT(client.Statuses({Command("GetNonce"), Command("GetUserStatus")}), ElementsAre(200, 200));
    // The log runs across requests in the order of sending, and a batch of two adds two names.
    EXPECT_THAT(client.server.CommandNames(), ElementsAre("GetNonce", "Login", "GetNonce", "GetUserStatus"));

    // Puts the clock far back. The resource time then has to equal the time of the answer instead
    // of lying in its future.
    client.SetNow(QDateTime::fromSecsSinceEpoch(1'000'000'000));
    const HttpResponse early = client.Send({Command("GetNonce")});
    EXPECT_EQ(early.Header("X-Resource-Last-Modified"), early.Header("X-Timestamp"));

    // Index 4 is X-Session-Id, the first header that Enter added. An unknown session fails the
    // whole request with HTTP 401 and not a single line of it.
    client.headers[4].value = "unknown";
    EXPECT_EQ(client.Send({Command("GetUserStatus")}).status, 401);
}

TEST(StandinServer, ObjectsToBrokenRequests) {
    Client client;
    const auto good = client.headers;
    for (size_t i = 0; i < good.size(); ++i) {
        // Starts again from the good headers, so that exactly one is wrong in each round and the
        // complaint must name that one.
        client.headers = good;
        client.headers[i].value = "wrong";
        EXPECT_EQ(client.Send({Command("GetNonce")}).status, 400);
        EXPECT_THAT(client.server.TakeViolations().join('\n').toStdString(), HasSubstr(good[i].name.toStdString()));
    }
    client.headers = good;
    // An empty batch, a number in place of a command and an unknown name. The check allows an
    // answer without any lines, but no line may report 200.
    for (const auto& batch : std::vector<std::vector<Document>>{{}, {Document(5)}, {Command("NoSuchCommand")}}) {
        EXPECT_THAT(client.Statuses(batch), testing::Not(testing::Contains(200)));
        // Stays at 1 in each round only because TakeViolations also empties the list.
        EXPECT_EQ(client.server.TakeViolations().size(), 1);
    }
}

TEST(StandinServer, ScriptsLinesInTurn) {
    Client client;
    const std::vector batch{Command("GetAppConfig"), Command("GetNonce"), Command("GetAppConfig")};
    // Each batch holds one GetNonce, so it uses up one of these three rules, in the order they
    // were added. The rule on /api counts requests instead, and so waits for the fifth batch.
    client.server.On("GetNonce").Once().Fail(602);
    client.server.On("GetNonce").Once().Short();
    client.server.On("GetNonce").Once().Long();
    client.server.On("/api").Nth(5).Fail(1100);

    // A failed line takes the lines after it along, while the one before it keeps its 200. Next,
    // Short ends the answer ahead of GetNonce, leaving one line, and Long gives four lines for
    // three commands. The fourth batch meets no rule and is answered normally.
    EXPECT_THAT(client.Statuses(batch), ElementsAre(200, 602, 602));
    EXPECT_THAT(client.Statuses(batch), ElementsAre(200));
    EXPECT_THAT(client.Statuses(batch), ElementsAre(200, 200, 200, 200));
    EXPECT_THAT(client.Statuses(batch), ElementsAre(200, 200, 200));
    EXPECT_THAT(client.Statuses(batch), ElementsAre(400, 400, 400));
}

TEST(StandinServer, ScriptsFaultsOfTheTransfer) {
    Client client;
    const std::vector batch{Command("GetNonce")};
    using standin::Rule;
    for (const auto fault : {&Rule::Drop, &Rule::LoseAnswer, &Rule::WrongKey, &Rule::Garble, &Rule::Truncate}) {
        // Clears the log so that the count below covers this fault alone.
        client.server.ClearRequests();
        (client.server.On("GetNonce").Once().*fault)();
        const HttpResponse response = client.Send(batch);
        // Only these two faults look like a lost connection. With the others an answer arrives,
        // but nothing can be decoded from it.
        EXPECT_EQ(response.IsNetworkError(), fault == &Rule::Drop || fault == &Rule::LoseAnswer);
        EXPECT_TRUE(client.Lines(response).empty());
        EXPECT_EQ(client.server.Count(), 1) << "the HTTP client must not hide the fault by asking again";
        // The rule was for one request, so the next one must work again.
        EXPECT_THAT(client.Statuses(batch), ElementsAre(200));
    }
}

TEST(StandinServer, HoldsRequestsInFrameTime) {
    Client client;
    client.server.On("GetNonce").Once().Delay(5);
    const double start = Clock::Time();
    EXPECT_EQ(client.Send({Command("GetNonce")}).status, 200);
    // Measured on the app's clock, the one that the delay is meant to follow.
    EXPECT_NEAR(Clock::Time() - start, 5, 0.1);

    // Without Once the rule stays in force, so it also holds the nine requests below.
    client.server.On("GetNonce").Stall();
    EXPECT_TRUE(client.Send({Command("GetNonce")}).IsNetworkError());

    // More than the client has connections for.
    std::vector<HttpRequest> stalled;
    for (int i = 0; i < 9; ++i) stalled.push_back(client.Start({Command("GetNonce")}));
    client.Wait(10);
    client.server.Release();
    // Requests that were still queued for a connection reach the server only after Release, and
    // they too must be answered.
    for (const HttpRequest& request : stalled) EXPECT_EQ(client.Await(request).status, 200);
}

TEST(StandinServer, ServesEveryBundleOfItsDatabaseUnderAVersion) {
    Client client;
    const QString folder = Settings::Current().assetServer + "android/";
    const auto hashes = [&] {
        // The database is a zip whose first entry is JSON. The result maps each bundle's path to
        // its hash.
        const Document database = Parse(Zip::Read(client.Get(folder + "assetdb?t=1").body).value().at(0).bytes);
        std::map<QString, QString> found;
        for (const Document& info : database.at("asset_bundle_infos"))
            found.emplace(info.at("path").get<QString>(), info.at("h").get<QString>());
        return found;
    };
    client.server.PutBundle("extra", {"extra/a.txt"}, {{"a.txt", "old"}});
    const auto before = hashes();
    client.server.PutBundle("extra", {"extra/a.txt"}, {{"a.txt", "new"}});

    // With extra as the only bundle, the loop could not show that other hashes stay the same.
    EXPECT_GT(before.size(), 1u);
    for (const auto& [path, hash] : hashes()) {
        EXPECT_EQ(hash.size(), 32);
        // True on both sides or false on both: the hash of extra must change with its content and
        // no other may. A path that was not there before makes at() throw.
        EXPECT_EQ(hash != before.at(path), path == "extra");
    }
    EXPECT_EQ(Zip::Read(client.Get(folder + "extra?v=1").body).value().at(0).bytes, "new");
    EXPECT_EQ(client.Get(folder + "missing").status, 404);
}

TEST(StandinServer, ServesPicturesAndTiles) {
    Client client;
    const QString car = client.server.PictureUrl(standin::art::CarPhotoPath(1, 0));
    EXPECT_EQ(QImage::fromData(client.Get(car + "?w=226").body).width(), 226);
    EXPECT_EQ(client.Get(client.server.PictureUrl("nothing.png")).status, 404);

    // Zoom, column and row. Each zoom level has 2^zoom columns and rows, so 4194303 = 2^22 - 1 is
    // the last one at zoom 22. At zoom 1 they run from 0 to 1, which puts column 2 below outside
    // the map.
    for (const char* tile : {"0/0/0", "15/29105/12903", "22/4194303/4194303"})
        EXPECT_EQ(QImage::fromData(client.Get(client.server.Url("/tiles/") + tile + ".png").body).width(), 512) << tile;
    EXPECT_EQ(client.Get(client.server.Url("/tiles/1/2/0.png")).status, 404);
}

TEST(StandinServer, HasEveryPageThatTheAppOpens) {
    using namespace VelmorUrl;
    for (const auto language : {Rig::Language::English, Rig::Language::Japanese}) {
        // Made anew for each language, before the page addresses are worked out.
        Client client(language);
        for (const QString& page : {VelmorTopPage(), CarPage(), CoursePage(), ItemListPage(), BgmPage(), OpinionPage(),
                                    StoreLocation(), HarrowlindeIdWeb(), TokusyouhouPage(), FAQ(), Contant(),
                                    TermsPage(), PrivacyPage(), PrivacyOption(), HarrowlindeIdSignupPage("t")}) {
            const HttpResponse response = client.Get(page);
            EXPECT_EQ(response.status, 200) << page.toStdString();
            EXPECT_EQ(response.body.contains(R"(lang="en")"), language == Rig::Language::English);
        }
    }
}

TEST(StandinServer, ServesEveryAddressInTheNews) {
    Client client;
    client.EnterAs(client.UniqueId());
    Document topics = Command("GetMstTopics");
    topics["if_modified_since"] = 0;
    int served = 0;
    for (const Document& command : {topics, Command("GetAppConfig"), Command("GetQuestionnaire")}) {
        // Flattening turns nested data into a single level, so the loop meets addresses at any
        // depth without knowing the members that hold them.
        for (const Document& value : client.Ask(command).flatten()) {
            if (!value.is_string() || !value.get<QString>().startsWith("http")) continue;
            EXPECT_EQ(client.Get(value.get<QString>() + "?w=32").status, 200) << value;
            ++served;
        }
    }
    // Without this the test would pass even if no address were found.
    EXPECT_GT(served, 5);
}

TEST(StandinServer, EndPagesAgreeWithTheTextsOfTheApp) {
    using namespace VelmorUrl;
    for (const auto language : {Rig::Language::English, Rig::Language::Japanese}) {
        Client client(language);
        const Document handover = client.Ask(Command("GetAccountHandoverToken"));
        const QString restorePage = HarrowlindeIdLoginPage(handover.at("token"), HlidLoginType::Migrate);
        // The mail is shown on the page, so its angle brackets must arrive escaped. This failed
        // attempt must not use up the page's token, which is needed again below.
        EXPECT_TRUE(client.Submit(restorePage, "<b>@example.com").contains("&lt;b&gt;@example.com"));

        const QString nonce = client.Ask(Command("GetNonce")).at("nonce");
        // Built by hand from the nonce and the shared secret, then hashed with SHA-512 and sent as
        // hex.
        const QString signedText = "nonce=" + nonce + "&secret=" + client.server.GetKeys().signUpSecret;
        const std::string signature = Digest::Sha512(signedText.toUtf8()).toHex().toStdString();
        client.Enter({{"_name", "SignUp"}, {"name", "ミオ"}, {"nonce", nonce}, {"signature", signature}});
        const QString token = client.Ask(Command("GetHlidRegistrationToken")).at("token");
        const QString linked = client.Submit(HarrowlindeIdSignupPage(token), "mio@example.com");
        // Works because the mail was linked to the new account just before. The same page sent
        // once more must not report success, since its token is spent.
        const QString restored = client.Submit(restorePage, "mio@example.com");
        const QString expired = client.Submit(restorePage, "mio@example.com");

        EXPECT_TRUE(linked.startsWith(Localize("complete_link")));
        EXPECT_TRUE(restored.endsWith(Localize("relate_completed_message")));
        EXPECT_FALSE(expired.endsWith(Localize("relate_completed_message")));
        for (const QString& text : {linked, restored, expired}) EXPECT_LE(text.size(), 150);
    }
}

TEST(StandinServer, DetectsTheScriptedTextInWellFormedRequestsOnly) {
    Client client;
    const auto detect = [&](const char* format, const QByteArray& type) {
        QImage strip(8, 8, QImage::Format_RGB32);
        strip.fill(0);
        QBuffer file;
        strip.save(&file, format);
        const Settings& settings = Settings::Current();
        // The type must end with a semicolon, as the last case shows: the same JPEG without it
        // gets a 400.
        return client.Post(settings.textDetectionServer + "v1/images:annotate?key=" + settings.textDetectionKey, type,
                           R"({"requests":[{"image":{"content":")" + file.data().toBase64() +
                               R"("},"features":[{"type":"TEXT_DETECTION","maxResults":10}]}]})");
    };
    client.server.SetDetectedText("12 34");
    EXPECT_EQ(Parse(detect("JPEG", "application/json;").body)["responses"][0]["textAnnotations"][0]["description"],
              "12 34");
    EXPECT_EQ(detect("PNG", "application/json;").status, 400);
    EXPECT_EQ(detect("JPEG", "application/json").status, 400);
    // One for the PNG and one for the type. The well-formed request adds none.
    EXPECT_EQ(client.server.TakeViolations().size(), 2);
}

TEST(StandinServer, LetsTheAppItselfLogInAlsoAfterARestart) {
    Rig rig;
    rig.LogIn();
    EXPECT_TRUE(rig.Await(Api::Call(GetUserStatusApi{})).Success());
    rig.Restart();
    EXPECT_TRUE(rig.Await(Api::Call(GetUserStatusApi{})).Success());
    // The Login in the middle is not asked for by the test: after the restart, the app gets itself
    // a new session before it repeats the command.
    EXPECT_THAT(rig.server.CommandNames(), ElementsAre("GetUserStatus", "Login", "GetUserStatus"));
}

TEST(StandinHome, KeepsItsKeysAndPortAndNeverReplacesDamagedOnes) {
    const Sandbox sandbox;
    const auto run = [&](const QString& name) {
        const standin::Home home(sandbox.Path(name));
        // While one Home is alive, a second on the same folder must be refused. The folder is free
        // again when run returns, or the second run on it would fail.
        EXPECT_THROW(standin::Home{sandbox.Path(name)}, std::runtime_error);
        home.Publish(standin::Server(home.Options()), sandbox.Path("profile"));
        return Settings::Load(home.SettingsFile());
    };
    const Settings first = run("a");
    const Settings second = run("a");
    EXPECT_EQ(first.savePassword, second.savePassword);
    // The address contains the port, so equal addresses mean that the port was kept as well.
    EXPECT_EQ(first.apiServer, second.apiServer);
    EXPECT_EQ(first.dataFolder, sandbox.Path("profile/data"));
    EXPECT_FALSE(QImage(first.cameraPicture).isNull());
    EXPECT_NE(first.savePassword, run("b").savePassword);

    // Half a JSON object stands for a damaged identity. Opening the home must fail and not quietly
    // make new keys, which would no longer match what was saved with the old ones.
    Files::Write(sandbox.Path("a/identity.json"), "{");
    EXPECT_THROW(run("a"), std::runtime_error);
}

}  // namespace
}  // namespace velmor
