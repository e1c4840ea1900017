/*
 * Checks how a batch of commands travels to the server and how its answer comes back: headers,
 * encryption, login, tokens, refreshes of master data, failures and scene changes. One request
 * carries several commands, and the answer holds one line for each, in the same order. The tests
 * script the server, send a batch with Call or CallThree, await it, and compare the requests that
 * the server got with the callbacks noted in `received`. Rules made with Once are used up in the
 * order in which they were added.
 */
#include <mutex>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "framework/config/VelmorConfig.h"
#include "framework/loaders/AssetBundleLoader.h"
#include "framework/overlay/LoadingView.h"
#include "framework/text/Localize.h"
#include "model/ServerTime.h"
#include "platform/codec/Aes.h"
#include "platform/codec/Lz4.h"
#include "platform/core/Clock.h"
#include "server/Session.h"
#include "server/SessionData.h"
#include "server/Temp.h"
#include "server/commands/EditUserApi.h"
#include "server/commands/GetAppConfigApi.h"
#include "server/commands/GetCarListApi.h"
#include "server/commands/GetFriendListApi.h"
#include "server/commands/GetNonceApi.h"
#include "server/commands/GetUserStatusApi.h"
#include "tests/server/ApiRig.h"
#include "tests/support/UntrustedServer.h"

namespace velmor {
namespace {

using standin::Rule;
using testing::ElementsAre;

// Adds a record of callbacks to the rig, so a test can tell which commands were answered, in what
// order and how often.
class ApiTest : public ApiRig {
protected:
    /// Notes "<name> <status> <error>" in `received` when the command's callback runs.
    template <class T>
    ApiCommand<T> Noted(const ApiCommand<T>& command) {
        // The name is captured by value, because the callback runs after the command given here
        // may be gone.
        return command.Then(
            Callback<const ApiResponse<T>&>::Unowned([this, name = command.Name()](const auto& response) {
                received << Format("{0} {1} {2}", name, response.status, response.error);
            }));
    }

    ApiState<> CallThree() {
        // Starts a new record, so tests that send the batch in a loop compare one round at a time.
        received.clear();
        // The order matters to the tests: many let the second command fail, to see the first one
        // answered and the third one left out.
        return Api::Call(Noted(GetCarListApi{}), Noted(GetFriendListApi{}), Noted(GetAppConfigApi{}));
    }

    void ChangeScene() {
        Engine::Instance().RegisterScene<Component>("Next", "InputBlocker");
        Engine::Instance().LoadScene("Next");
        // Runs a frame, so the change of scene has happened when the caller goes on.
        Step();
    }

    QStringList received;
};

/// A server on loopback that takes one request as its bytes arrived and answers it with HTTP 503.
class RawListener {
public:
    RawListener() : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        // Port 0 lets the system choose a free port, so tests running side by side do not collide.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        const auto* any = reinterpret_cast<sockaddr*>(&address);
        // The last call writes the address back with the port that the system chose, which is why
        // the port is read only afterwards.
        if (bind(socket, any, size) != 0 || listen(socket, 1) != 0 ||
            getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("No loopback port is free");
        port = ntohs(address.sin_port);
        // Starts last, once the socket listens and the port is known.
        server = std::jthread([this] { Serve(); });
    }

    ~RawListener() {
        // Wakes the thread if it still waits for a client. The empty assignment then joins it, and
        // the socket is closed after that, so the thread cannot use a descriptor that has been
        // given away again.
        shutdown(socket, SHUT_RDWR);
        server = {};
        close(socket);
    }

    QString Url(const QString& path) const { return Format("http://127.0.0.1:{0}{1}", port, path); }
    /// The request line and the headers; complete once the client has its answer.
    QByteArray Head() const {
        // Serve writes `head` on its own thread.
        const std::scoped_lock lock(mutex);
        return head;
    }

private:
    void Serve() {
        const int client = accept4(socket, nullptr, nullptr, SOCK_CLOEXEC);
        // Also the way out when the destructor shuts the socket down before a client came.
        if (client < 0) return;
        QByteArray received;
        char buffer[4096];
        // The headers may arrive in several pieces, so it reads on until the blank line that ends
        // them.
        while (!received.contains("\r\n\r\n")) {
            const ssize_t count = recv(client, buffer, sizeof buffer, 0);
            if (count <= 0) break;
            received.append(buffer, count);
        }
        {
            const std::scoped_lock lock(mutex);
            // Keeps the line break of the last header and drops the blank line. This happens
            // before the answer is sent, so a client that has its answer finds the text complete.
            head = received.left(received.indexOf("\r\n\r\n") + 2);
        }
        constexpr std::string_view Answer = "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n";
        // Without the flag, a client that has already hung up would end the whole test program
        // with a signal.
        send(client, Answer.data(), Answer.size(), MSG_NOSIGNAL);
        close(client);
    }

    const int socket;
    int port = 0;
    mutable std::mutex mutex;
    QByteArray head;
    // Declared after the members that it uses, so it starts after them and is destroyed before
    // them.
    std::jthread server;
};

// Leaves out what the HTTP layer adds by itself, such as the host and the length, so the maps can
// be compared whole.
std::map<QString, QString> AppHeaders(const standin::ReceivedRequest& request) {
    std::map<QString, QString> headers;
    for (const auto& [name, value] : request.headers)
        if (name.startsWith("X-") || name == "Content-Type") headers[name] = value;
    return headers;
}

TEST_F(ApiTest, SendsExactBytesAndTheSessionHeadersOnlyWhenACommandNeedsThem) {
    LogIn();
    // This time comes back below as the "X-Mst-If-Modified-Since" header.
    ModelBase::RaiseTimestamp(1234);
    const QString time = QString::number(Clock::ToTicks(Clock::Now()));
    EXPECT_TRUE(Call(GetAppConfigApi{}).Success());
    // The first two commands need the session, so the whole batch gets its headers, GetAppConfig
    // included, which went without them just before.
    EXPECT_TRUE(Await(CallThree()).Success());

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2);
    std::map<QString, QString> headers{{"X-Ignore-Response-Cache", "true"},
                                       {"X-Accept-Encoding", "lz4,encrypt"},
                                       {"Content-Type", "application/json"},
                                       {"X-Client-Version", "34"},
                                       {"X-Platform", "android"}};
    EXPECT_EQ(requests[0].address, "/api?t=" + time);
    // The text is compared byte by byte, so neither blanks nor a changed order of the fields would
    // pass.
    EXPECT_EQ(requests[0].body, R"({"commands":[{"_name":"GetAppConfig"}]})");
    EXPECT_EQ(AppHeaders(requests[0]), headers);

    headers.insert(
        {{"X-Session-Id", Session::ID()}, {"X-Mst-If-Modified-Since", "1234"}, {"X-Resource-If-Modified-Since", "0"}});
    EXPECT_EQ(requests[1].body,
              R"({"commands":[{"_name":"GetCarList"},{"_name":"GetFriendList"},{"_name":"GetAppConfig"}]})");
    EXPECT_EQ(AppHeaders(requests[1]), headers);

    Configure([](Settings& settings) { settings.apiServer += "?edition=2"; });
    Call(GetNonceApi{});
    // An address that already has a query gets the time added with "&" and not with a second "?".
    EXPECT_TRUE(server.Requests().back().address.startsWith("/api?edition=2&t="));
}

TEST_F(ApiTest, ABatchCarriesItsOwnHeadersInOrderAndBesidesThemOnlyThoseOfTheTransfer) {
    // Takes the bytes off the socket itself, so the order of the headers can be checked, which the
    // maps of the test above lose.
    const RawListener listener;
    Configure([&](Settings& settings) { settings.apiServer = listener.Url("/api"); });
    EXPECT_EQ(Call(GetNonceApi{}).error, 503);

    QList<QByteArray> lines = listener.Head().split('\n');
    // The text ends in a line break, so splitting it leaves an empty piece at the end.
    lines.removeLast();
    QList<QByteArray> names;
    for (QByteArray& line : lines) {
        // Cuts the carriage return that the split at the line feed leaves.
        line.chop(1);
        names << line.left(line.indexOf(':'));
    }
    // The request line, the host, the five headers of the app and five more of the transfer: 1 + 1
    // + 5 + 5 = 12.
    ASSERT_EQ(lines.size(), 12);
    EXPECT_TRUE(lines[0].startsWith("POST /api?t=")) << lines[0].toStdString();
    EXPECT_THAT(lines.mid(2, 5),
                ElementsAre("X-Ignore-Response-Cache: true", "X-Accept-Encoding: lz4,encrypt",
                            "Content-Type: application/json", "X-Client-Version: 34", "X-Platform: android"));
    // The HTTP layer puts in the rest whatever the app sets; an empty value only makes it use its own.
    EXPECT_THAT(names.mid(1, 1) + names.mid(7), ElementsAre("Host", "Content-Length", "Connection", "Accept-Encoding",
                                                            "Accept-Language", "User-Agent"));
}

TEST_F(ApiTest, DecryptsWithSessionKeysOfEverySizeAndFallsBackToTheInitialKey) {
    // The key lengths of AES-128, AES-192 and AES-256.
    for (const int size : {16, 24, 32}) {
        const QByteArray key(size, 'k');
        server.On("Login").Once().Edit([key](auto& data) { data["key"] = key.toBase64().toStdString(); });
        LogIn();

        // The id is the largest unsigned 64-bit number; read as a signed number or a double it
        // would not come out exact.
        const QByteArray line = R"({"status":200,"data":{"cars":[{"id":18446744073709551615}]}})";
        // The text is compressed first and encrypted second, so the app has to undo the two in
        // reverse. The size header gives the length of the plain JSON, before both steps.
        server.On("GetCarList")
            .Once()
            .Body(*Aes::Encrypt(*Lz4::Compress(line), key, server.GetKeys().initialIV))
            .Header("X-Timestamp", "1700000000")
            .Header("X-Response-Json-Size", QString::number(line.size()));
        const auto response = Call(GetCarListApi{});
        ASSERT_EQ(response.data.cars.size(), 1) << size;
        EXPECT_EQ(response.data.cars[0].id, std::numeric_limits<quint64>::max());
    }
    // The session has a key of its own by now, yet an answer under the initial key must still be
    // readable.
    server.On("GetCarList").InitialKey();
    EXPECT_TRUE(Call(GetCarListApi{}).Success());
}

TEST_F(ApiTest, TakesTheServersStampsFromTheHeaders) {
    // Three answers in turn: one with all the stamps, one without the time, and one with an empty
    // version and no resource time.
    server.On("GetNonce")
        .Once()
        .Header("X-Timestamp", "1700000000")
        .Header("X-Latest-Client-Version", "40")
        .Header("X-Resource-Last-Modified", "1600000000");
    server.On("GetNonce").Once().NoHeader("X-Timestamp");
    server.On("GetNonce").Once().Header("X-Latest-Client-Version", "").NoHeader("X-Resource-Last-Modified");

    Call(GetNonceApi{});
    // The time is the one stamp that an answer cannot do without.
    EXPECT_EQ(Call(GetNonceApi{}).error, ErrorCode::InparsableResponse);
    // The answer that failed left the earlier time as it was.
    EXPECT_EQ(ServerTime::UnixTime(), 1700000000);
    EXPECT_TRUE(Call(GetNonceApi{}).Success());
    // An empty version and a missing resource time are no errors and keep the values of the first
    // answer.
    EXPECT_EQ(VelmorConfig::LatestVersion(), 40);
    EXPECT_EQ(AssetBundleLoader::LatestAssetDatabaseTimestamp(), 1600000000);
}

TEST_F(ApiTest, AFailedExchangeReachesTheFirstCommandOnly) {
    const char* retry = "failed_to_get_data_retryable";
    // There are three groups: an HTTP status has an error of its own, a connection that breaks or
    // stalls gives 20001, and an answer that cannot be read gives 20000. The last two share the
    // text that offers a retry.
    const struct {
        const char* name;
        void (*script)(Rule&);
        int error;
        const char* text;
    } cases[] = {
        {"400", [](Rule& rule) { rule.Http(400); }, 1003, "invalid_request"},
        {"401", [](Rule& rule) { rule.Http(401); }, 20004, "user_not_found"},
        {"403", [](Rule& rule) { rule.Http(403); }, 99999, "undefined_error_status"},
        {"404", [](Rule& rule) { rule.Http(404); }, 10001, "api_not_found"},
        {"500", [](Rule& rule) { rule.Http(500); }, 500, "internal_server_error"},
        {"503", [](Rule& rule) { rule.Http(503); }, 503, "under_maintenance"},
        {"dropped", [](Rule& rule) { rule.Drop(); }, 20001, retry},
        {"stalled", [](Rule& rule) { rule.Stall(); }, 20001, retry},
        {"wrong key", [](Rule& rule) { rule.WrongKey(); }, 20000, retry},
        {"garbled", [](Rule& rule) { rule.Garble(); }, 20000, retry},
        {"cut", [](Rule& rule) { rule.Truncate(); }, 20000, retry},
        {"empty", [](Rule& rule) { rule.Body(""); }, 20000, retry},
        {"no lines", [](Rule& rule) { rule.Short(); }, 20000, retry},
        {"not UTF-8", [](Rule& rule) { rule.Line("{\"status\":200}\n\xff"); }, 20000, retry},
        {"no size", [](Rule& rule) { rule.NoHeader("X-Response-Json-Size"); }, 20000, retry},
        {"negative size", [](Rule& rule) { rule.Header("X-Response-Json-Size", "-1"); }, 20000, retry},
        {"huge size", [](Rule& rule) { rule.Header("X-Response-Json-Size", "2147483647"); }, 20000, retry},
        {"small size", [](Rule& rule) { rule.Header("X-Response-Json-Size", "5"); }, 20000, retry},
        {"bad version", [](Rule& rule) { rule.Header("X-Latest-Client-Version", "new"); }, 20000, retry},
    };
    // Logs in beforehand, so each failure meets the batch itself and not a login sent ahead of it.
    LogIn();
    for (const auto& [name, script, error, text] : cases) {
        SCOPED_TRACE(name);
        // Drops the rule of the case before, which has no Once and would go on applying.
        server.Forget();
        {
            Rule rule = server.On("GetCarList");
            script(rule);
        }
        EXPECT_EQ(Await(CallThree()).message, Localize(text));
        // The first command takes the failure with status 0, and the callbacks of the other two do
        // not run.
        EXPECT_THAT(received, ElementsAre(Format("GetCarList 0 {0}", error)));
    }
    EXPECT_EQ(server.Count("Login"), 0);
    // Not even the answers that were cut or garbled left a car in the store.
    EXPECT_FALSE(TCar::Exists());
}

TEST_F(ApiTest, AMissingOrUnusableLineFailsItsOwnCommandAndEndsTheBatch) {
    void (*const scripts[])(Rule&) = {
        [](Rule& rule) { rule.Short(); },
        [](Rule& rule) { rule.NoData(); },
        [](Rule& rule) { rule.Line(""); },
        [](Rule& rule) { rule.Line("null"); },
        [](Rule& rule) { rule.Line(R"({"status":200,"data":{"friendships":7}})"); },
        [](Rule& rule) {
            // Valid JSON, but nested 200,000 deep; the parser has to refuse it and must not run
            // out of stack.
            rule.Line(R"({"status":200,"data":)" + QByteArray(200000, '[') + QByteArray(200000, ']') + "}");
        },
    };
    LogIn();
    for (const auto& script : scripts) {
        SCOPED_TRACE(&script - scripts);
        script(server.On("GetFriendList").Once());
        EXPECT_EQ(Await(CallThree()).error, ErrorCode::InparsableResponse);
        // The first command keeps its good answer, the second fails, and the third gets no
        // callback even where its own line was fine.
        EXPECT_THAT(received, ElementsAre("GetCarList 200 0", "GetFriendList 0 20000"));
    }

    // More lines than commands is no failure: the surplus is noted in the log and all three
    // succeed.
    server.On("GetFriendList").Long();
    EXPECT_TRUE(Await(CallThree()).Success());
    EXPECT_EQ(received.size(), 3);
    EXPECT_TRUE(Logged("Respons jsons count > Excepted responses count"));
}

TEST_F(ApiTest, FillsInTheMessageOfAFailureThatCameWithoutOne) {
    // A message from the server wins. Without one the error number chooses the text: 400, 600 and
    // 601 have their own, while 1100 is put into a general one. A failure with error 0 becomes
    // 99999.
    const struct {
        int status;
        int error;
        QString sent;
        int expectedError;
        QString expectedMessage;
    } cases[] = {
        {304, 0, "", 0, ""},
        {500, 0, "", 99999, "Undefined"},
        {400, 1100, "", 1100, LocalizeFormat("undefined_error", 1100)},
        {503, 503, "Back at six", 503, "Back at six"},
        {400, 400, "", 400, Localize("bad_request")},
        {600, 600, "", 600, Localize("bad_version")},
        {601, 601, "", 601, Localize("contents_version_up")},
    };
    for (const auto& each : cases) {
        server.On("GetNonce").Once().Status(each.status, each.error, each.sent);
        const auto response = Call(GetNonceApi{});
        // Status 304 is a success too, not only 200.
        EXPECT_EQ(response.Success(), each.status == 304);
        EXPECT_EQ(response.error, each.expectedError);
        EXPECT_EQ(response.message, each.expectedMessage);
    }
}

TEST_F(ApiTest, AnUntrustedCertificateIsANetworkError) {
    const UntrustedServer impostor;
    Configure([&](Settings& settings) { settings.apiServer = impostor.Url("/api"); });
    EXPECT_EQ(Call(GetNonceApi{}).error, ErrorCode::ApiLoadError);
    // Shows that the app did reach the server, so the error comes from the certificate and not
    // from a refused connection.
    EXPECT_GT(impostor.HandshakeCount(), 0);
    EXPECT_TRUE(Logged("SslHandshakeFailedError"));
}

TEST_F(ApiTest, LogsInOnceBeforeTheFirstBatchThatNeedsTheSession) {
    // Applies to the first login only; the next one goes through.
    server.On("Login").Once().Status(401, ErrorCode::InvalidUser, "Who are you?");
    const auto refused = Await(CallThree());
    EXPECT_EQ(refused.message, "Who are you?");
    // A refused login is reported to the first command of the batch that needed it, and the batch
    // is not sent.
    EXPECT_THAT(received, ElementsAre("GetCarList 0 20004"));

    EXPECT_TRUE(Call(GetCarListApi{}).Success());
    EXPECT_TRUE(Call(GetFriendListApi{}).Success());
    // The refused login, the one that worked, and then two commands that share its session.
    EXPECT_THAT(server.CommandNames(), ElementsAre("Login", "Login", "GetCarList", "GetFriendList"));

    Restart();
    EXPECT_FALSE(Session::Exists());
}

TEST_F(ApiTest, AnAnswerStaysReadableWhenALoginOvertakesIt) {
    LogIn();
    const QString first = Session::ID();
    const auto state = Api::Call(GetCarListApi{});
    // Replaces the session and its key while the answer is still on its way. The request has to
    // remember the key it was sent with, or the answer could not be decrypted.
    Session::Open("another", QByteArray(32, 'k').toBase64(), "token");
    EXPECT_TRUE(Await(state).Success());
    EXPECT_EQ(server.Requests().back().Header("X-Session-Id"), first);
}

TEST_F(ApiTest, EachUpdateSpendsTheTokenOfThePreviousAnswerEvenAFailure) {
    LogIn();
    EXPECT_TRUE(Call(EditUserApi{PlayVisibilityType::Public}).Success());
    EXPECT_TRUE(Call(EditUserApi{PlayVisibilityType::FriendOnly}).Success());

    // A command takes its token when it is built, not when it is sent, as the last check of this
    // test shows.
    const EditUserApi builtEarly{PlayVisibilityType::Private};
    const QString earlyToken = Temp::Token();
    // GetCarList is no update, so a token in its answer must not replace the one in hand.
    server.On("GetCarList").EditLine([](auto& line) { line["token"] = "not from an update"; });
    Call(GetCarListApi{});
    EXPECT_EQ(Temp::Token(), earlyToken);

    // Even a failed update hands on the next token. The quotes and the backslash in it need
    // escaping in JSON and must come back unchanged.
    server.On("EditUser").Fail(1100).EditLine([](auto& line) { line["token"] = R"(a","b\)"; });
    Call(EditUserApi{PlayVisibilityType::Private});
    Call(EditUserApi{PlayVisibilityType::Private});
    EXPECT_EQ(server.LastCommand("EditUser")["token"], R"(a","b\)");
    // Both later attempts failed, so the stored setting is still that of the last success.
    EXPECT_EQ(UserBasic::PlayVisibility(), PlayVisibilityType::FriendOnly);
    Call(builtEarly);
    EXPECT_EQ(server.LastCommand("EditUser")["token"], earlyToken.toStdString());
}

TEST_F(ApiTest, ChangedMasterDataIsRefreshedAndTheWholeBatchSentAgain) {
    LogIn();
    // Error 602 says that the master data has changed. Given twice, it makes the app go through
    // refresh and resend two times.
    server.On("GetFriendList").Times(2).Fail(602);
    int completions = 0;
    const auto state = CallThree().Complete(Callback<const ApiResponse<>&>::Unowned([&](auto&) { ++completions; }));
    Wait(0.9);
    // The refresh does not follow at once; after 0.9 seconds the server has still seen only the
    // batch.
    EXPECT_EQ(server.Count(), 1);

    EXPECT_TRUE(Await(state).Success());
    EXPECT_EQ(completions, 1);
    // The batch is sent three times and its first command succeeds each time, so that callback
    // runs three times. A callback must therefore bear being repeated, while Complete runs once.
    EXPECT_THAT(received, ElementsAre("GetCarList 200 0", "GetCarList 200 0", "GetCarList 200 0", "GetFriendList 200 0",
                                      "GetAppConfig 200 0"));
    const auto requests = server.Requests();
    // Batch, refresh, batch, refresh, batch.
    ASSERT_EQ(requests.size(), 5);
    EXPECT_THAT(requests[1].CommandNames(),
                ElementsAre("GetMstTopics", "GetMstRankings", "GetMstCompensations", "GetAppConfig"));
    EXPECT_EQ(requests[4].body, requests[0].body);
    // The body is the same, but the time in the address is new.
    EXPECT_NE(requests[4].address, requests[0].address);
    EXPECT_GT(ModelBase::Timestamp(), 0);
    // The resend carries the time that the refresh has just stored, not the one from before.
    EXPECT_EQ(requests[4].Header("X-Mst-If-Modified-Since"), QString::number(ModelBase::Timestamp()));
}

TEST_F(ApiTest, ASceneChangeAfterChangedMasterDataLosesNeitherTheRefreshNorTheResend) {
    LogIn();
    for (const bool duringRefresh : {false, true}) {
        server.ClearRequests();
        server.On("GetFriendList").Once().Fail(602);
        // Holds the refresh back for a second, so that the scene change can fall in the middle of
        // it.
        if (duringRefresh) server.On("GetMstTopics").Once().Delay(1);
        const auto state = CallThree();
        // At 0.5 seconds the refresh has not been sent yet; at 1.5 it is waiting for its delayed
        // answer.
        Wait(duringRefresh ? 1.5 : 0.5);
        ChangeScene();

        EXPECT_TRUE(Await(state).Success()) << duringRefresh;
        EXPECT_THAT(received,
                    ElementsAre("GetCarList 200 0", "GetCarList 200 0", "GetFriendList 200 0", "GetAppConfig 200 0"));
        const auto requests = server.Requests();
        // A refresh cut off by the scene change is sent a second time; one that had not begun goes
        // out once.
        EXPECT_EQ(server.Count("GetMstTopics"), duringRefresh ? 2 : 1);
        EXPECT_EQ(requests.back().body, requests.front().body);
    }
}

TEST_F(ApiTest, AFailedRefreshFailsTheCommandThatAskedForIt) {
    server.On("GetFriendList").Fail(602);
    server.On("GetMstRankings").Fail(503);
    EXPECT_EQ(Await(CallThree()).error, 503);
    // The command reports the error of the refresh, 503, in place of its own 602.
    EXPECT_THAT(received, ElementsAre("GetCarList 200 0", "GetFriendList 0 503"));
    // Part of a refresh does not count: the time stays at 0 unless all of it succeeds.
    EXPECT_EQ(ModelBase::Timestamp(), 0);
}

TEST_F(ApiTest, ABatchCompletesInALaterFrameWhateverHappens) {
    const auto empty = Api::Call(ApiBatch());
    // Even a batch with nothing to send does not finish inside the call; it succeeds later without
    // a request.
    EXPECT_TRUE(empty.IsWaiting());
    EXPECT_TRUE(Await(empty).Success());
    EXPECT_EQ(server.Count(), 0);

    // An exception thrown by a callback is caught and recorded as a defect, and the batch still
    // ends as a success.
    EXPECT_TRUE(
        Call(GetNonceApi{}.Then([](const ApiResponse<GetNonceData>&) { throw std::logic_error("screen"); })).Success());
    EXPECT_TRUE(TakeDefect("screen"));

    Configure([](Settings& settings) { settings.apiServer = "ftp://localhost/api"; });
    const auto refused = Api::Call(GetNonceApi{});
    // The address can be refused at once, yet the result comes later, so a caller has time to
    // attach its Complete first.
    EXPECT_TRUE(refused.IsWaiting());
    EXPECT_EQ(Await(refused).error, ErrorCode::ApiLoadError);
}

TEST_F(ApiTest, TheOverlayIsGoneBeforeTheCallerGoesOn) {
    // Starts as true, so the test also fails if the callback does not run.
    bool wasShown = true;
    const auto state = Api::CallWithLoading(GetCarListApi{})
                           .Complete(Callback<const ApiResponse<GetCarListData>&>::Unowned(
                               [&](auto&) { wasShown = LoadingView::IsShown(); }));
    EXPECT_TRUE(LoadingView::IsShown());
    Await(state);
    EXPECT_FALSE(wasShown);
}

TEST_F(ApiTest, ASceneChangeAbandonsTheBatchAndClosesOnlyItsOwnOverlay) {
    LogIn();
    // Keeps the answer away long enough for the scene to change first.
    server.On("GetCarList").Delay(1);
    const auto state = Api::CallWithLoading(Noted(GetCarListApi{}));
    ChangeScene();
    EXPECT_FALSE(LoadingView::IsShown());

    Api::CallWithLoading(Noted(GetCarListApi{}));
    // A second user of the overlay: the abandoned batch may take back its own showing but not this
    // one.
    LoadingView::Instance().Show();
    ChangeScene();
    // Longer than the delay, so late answers have had their chance to arrive.
    Wait(2);
    EXPECT_TRUE(LoadingView::IsShown());
    // An abandoned batch does not fail, it just stays open, so whatever awaits it does not go on.
    EXPECT_TRUE(state.IsWaiting());
    EXPECT_THAT(received, ElementsAre());
}

TEST_F(ApiTest, NoLogLineCarriesACredential) {
    QStringList secrets{UserBasic::UniqueId()};
    // The key is made of printable letters, so it would be recognised in a log line as plain text
    // and not only as Base64.
    const QByteArray key(16, 'k');
    server.On("Login").Edit([key](auto& data) { data["key"] = key.toBase64().toStdString(); });
    server.On("/api").InitialKey();
    const QString accessCode = Call(GetUserStatusApi{}).data.related_zeltag_access_code;
    // Collected after the call above, which logged in and so supplied the session and the token.
    secrets << accessCode << Session::ID() << Temp::Token() << key << key.toBase64();
    // The line is no JSON and holds every secret, so an error that quoted the answer it could not
    // read would show up in the log.
    server.On("EditUser").Line(secrets.join(' ').toUtf8());
    Call(EditUserApi{PlayVisibilityType::Public});

    for (const QString& secret : secrets) EXPECT_FALSE(Logged(secret)) << secret.toStdString();
}

TEST_F(ApiTest, AStoredSessionAndItsDataOutliveTheRun) {
    // The second argument asks for the session to be stored; a session from an ordinary login is
    // gone after a restart, as an earlier test checks.
    Session::Initialize("kept", true);
    SessionData::Set("visits", 3);
    Restart();
    EXPECT_EQ(Session::ID(), "kept");
    EXPECT_EQ(SessionData::Get<int>("visits"), 3);

    Session::Clear();
    EXPECT_FALSE(Session::Exists());
    // Clearing the session takes the data kept with it along.
    EXPECT_FALSE(SessionData::HasKey("visits"));
}

}  // namespace
}  // namespace velmor
