/*
 * Joins the app's services behind one loopback HTTP server. A request runs through `Handle` on its
 * connection's thread: it is logged, passed through the script, routed by its address to a
 * service, then edited or cut off as the script demands. The `Server` methods work on the same
 * world, script, log and services from the caller's thread while requests are being answered.
 * `Impl` builds its members in the order of their declaration, and later ones depend on earlier
 * ones.
 */
#include "standin/Server.h"

#include "standin/Addresses.h"
#include "standin/art/Pictures.h"
#include "standin/http/HttpServer.h"
#include "standin/http/Violation.h"
#include "standin/pages/AccountPages.h"
#include "standin/pages/Site.h"
#include "standin/script/RequestLog.h"
#include "standin/script/Script.h"
#include "standin/services/AssetServer.h"
#include "standin/services/CommandApi.h"
#include "standin/services/MapTiles.h"
#include "standin/services/TextDetection.h"

namespace standin {
namespace {

HttpResponse ServePicture(const QString& path, int width) {
    const auto picture = art::DrawPicture(path, width);
    return picture ? HttpResponse::Of(picture->contentType, picture->bytes) : HttpResponse::Error(404);
}

}  // namespace

struct Server::Impl {
    // Starts answering only in the body, when every member exists, because a request may arrive at
    // once and use any of them.
    explicit Impl(const ServerOptions& serverOptions) : options(serverOptions) {
        http.Start([this](const HttpRequest& request, const Connection& client) { return Handle(request, client); });
    }
    // Joins the connection threads before any member goes. Members are destroyed in reverse order,
    // so without this a running request could use a service that is destroyed before `http`.
    ~Impl() { http.Stop(); }

    HttpResponse Handle(const HttpRequest& message, const Connection& client) {
        ReceivedRequest request{message};
        if (request.path == Addresses::Api) request.commands = CommandApi::ReadBatch(request.body);
        // Logged before the script has its say, so that a request which a rule holds or drops is
        // still counted.
        log.Add(request);

        // May keep this thread waiting while a rule delays or stalls the request. Other
        // connections go on, since each has its own thread. Without a deviation nothing is served,
        // and the answer is 408.
        const std::optional<Deviation> deviation = script.Admit(request, client);
        if (!deviation) return HttpResponse::Error(408);

        // A scripted response replaces the service altogether, so the request then changes nothing
        // in the world. The edits apply in their order to whichever response came out, errors
        // included.
        const TransferDeviation& transfer = deviation->transfer;
        HttpResponse response = transfer.response ? *transfer.response : ServeOrRefuse(request, *deviation);
        for (const auto& edit : transfer.edits) edit(response);
        // A download may be repeated unnoticed, which would hide the fault; a post must never be.
        if (transfer.dropsConnection) request.method == "POST" ? client.HangUp() : client.BreakOff();
        // After a drop the socket is already shut in both directions, so this answer no longer
        // reaches the client.
        return response;
    }

    // Turns exceptions into answers and records them, so that `TakeViolations` reports both kinds:
    // a `Violation` gives 400, any other standard exception 500.
    HttpResponse ServeOrRefuse(const ReceivedRequest& request, const Deviation& deviation) {
        try {
            return Serve(request, deviation);
        } catch (const Violation& violation) {
            log.AddViolation(request.path + ": " + violation.what());
            return HttpResponse::Error(400);
        } catch (const std::exception& error) {
            log.AddViolation(request.path + " could not be served: " + error.what());
            return HttpResponse::Error(500);
        }
    }

    HttpResponse Serve(const ReceivedRequest& request, const Deviation& deviation) {
        // Gives the rest of the path below a folder, or nothing if the path lies elsewhere. With
        // the folder "/img/", "/img/cars/1-0.png" becomes "cars/1-0.png".
        const auto below = [&](const QString& folder) {
            return request.path.startsWith(folder) ? std::optional(request.path.sliced(folder.size())) : std::nullopt;
        };
        if (request.path == Addresses::Api) return api.Serve(request, deviation);
        if (const auto path = below(Addresses::Assets)) return assets.Serve(*path);
        // A missing or unreadable "w" converts to 0, which draws the picture at its own width.
        if (const auto path = below(Addresses::Pictures)) return ServePicture(*path, request.Parameter("w").toInt());
        if (const auto path = below(Addresses::Tiles)) return ServeMapTile(*path);
        if (const auto path = below(Addresses::TextDetection)) return textDetection.Serve(*path, request);
        // The account pages may decline a request by returning nothing; the site comes last and
        // takes all that is left.
        if (const auto page = accountPages.Serve(request)) return *page;
        return ServeSite(request, language);
    }

    const ServerOptions options;
    // Captures `this`, so an `Impl` must stay where it was built; `Server` holds it by pointer.
    const std::function<qint64()> unixTime = [this] { return options.now().toSecsSinceEpoch(); };
    const Language language{options.english};
    const Keys keys{options.seed};
    HttpServer http{options.preferredPort};
    // Asks for the port that was really bound, which differs from the preferred one when that was
    // taken. Hence `http` has to be declared first.
    const QString baseUrl = QString("http://127.0.0.1:%1").arg(http.Port());
    World world{{.file = options.worldFile,
                 .baseUrl = baseUrl,
                 .nonceSecret = keys.signUpSecret,
                 .english = options.english,
                 .now = unixTime}};
    RequestLog log;
    Script script{options.now};
    AssetServer assets;
    CommandApi api{world, keys, assets, log, unixTime};
    TextDetection textDetection{keys.textDetectionKey};
    AccountPages accountPages{world, baseUrl, language};
};

Server::Server(const ServerOptions& options) : impl(std::make_unique<Impl>(options)) {}

// Defined here because the header knows `Impl` only by name, and deleting it needs the whole type.
Server::~Server() = default;

int Server::Port() const {
    return impl->http.Port();
}

QString Server::Url(const QString& path) const {
    return impl->baseUrl + path;
}

QString Server::PictureUrl(const QString& path) const {
    return Url(Addresses::Pictures + path);
}

// The keys and IVs are bytes, which JSON cannot hold, so they are written as hexadecimal; the
// other three secrets are hexadecimal text already. All addresses contain the bound port, so the
// settings go stale when a later server gets another one.
Json Server::AppSettings() const {
    const Keys& keys = impl->keys;
    const auto hex = [](const QByteArray& bytes) { return bytes.toHex().toStdString(); };
    return {
        {"environment", "Development"},
        {"language", impl->options.english ? "English" : "Japanese"},
        {"debugAccounts", Json::array({impl->world.UniqueId(Preset::Veteran), impl->world.UniqueId(Preset::Rookie)})},
        {"apiServer", Url(Addresses::Api)},
        {"assetServer", Url(Addresses::Assets)},
        {"imageServer", Url(Addresses::Pictures)},
        {"officialSite", Url(Addresses::OfficialSite)},
        {"accountSite", Url(Addresses::AccountSite)},
        {"accountSignUpServer", Url(Addresses::AccountSite)},
        {"accountLoginServer", Url(Addresses::AccountSite)},
        {"corporateSite", Url(Addresses::CorporateSite)},
        {"legalNoticePage", Url(Addresses::LegalNotice)},
        {"faqPage", Url(Addresses::Faq)},
        {"contactPage", Url(Addresses::Contact)},
        {"textDetectionServer", Url(Addresses::TextDetection)},
        {"mapTiles", Url(Addresses::Tiles + "{z}/{x}/{y}.png")},
        {"initialKey", hex(keys.initialKey)},
        {"initialIV", hex(keys.initialIV)},
        {"signUpSecret", keys.signUpSecret},
        {"fileKey", hex(keys.fileKey)},
        {"fileIV", hex(keys.fileIV)},
        {"savePassword", keys.savePassword},
        {"textDetectionKey", keys.textDetectionKey},
        {"accountScope", AccountPages::Scope},
        {"fixedPosition", {{"latitude", World::HomeLatitude}, {"longitude", World::HomeLongitude}}},
    };
}

const Keys& Server::GetKeys() const {
    return impl->keys;
}

World& Server::GetWorld() {
    return impl->world;
}

Rule Server::On(const QString& target) {
    return {impl->script, target};
}

void Server::Forget(const QString& target) {
    impl->script.Forget(target);
}

void Server::Release(const QString& target) {
    impl->script.Release(target);
}

int Server::HeldCount() const {
    return impl->script.HeldCount();
}

std::vector<ReceivedRequest> Server::Requests(const QString& target) const {
    return impl->log.Requests(target);
}

int Server::Count(const QString& target) const {
    return impl->log.Count(target);
}

QStringList Server::CommandNames() const {
    QStringList names;
    for (const ReceivedRequest& request : Requests()) names << request.CommandNames();
    return names;
}

// One request can carry several commands, so the last match within the last matching request is
// taken: among the names A, B, A, asking for A picks index 2. This relies on `CommandNames`
// listing names in the order of `commands`. `name` must be a command's name, not a part of an
// address.
Json Server::LastCommand(const QString& name) const {
    const auto requests = Requests(name);
    if (requests.empty()) throw std::out_of_range("No command " + name.toStdString() + " has arrived");
    return requests.back().commands.at(requests.back().CommandNames().lastIndexOf(name));
}

void Server::ClearRequests() {
    impl->log.Clear();
}

QStringList Server::TakeViolations() {
    return impl->log.TakeViolations();
}

// Stamps the change with the server's own clock in whole seconds, so a clock given in the options
// governs this too.
void Server::PutBundle(const QString& path, const QStringList& keys, const std::map<QString, QByteArray>& files) {
    impl->assets.Put(path, keys, files, impl->unixTime());
}

void Server::SetDetectedText(const QString& text) {
    impl->textDetection.SetText(text);
}

void Server::SetLatestClientVersion(int version) {
    impl->api.SetLatestClientVersion(version);
}

}  // namespace standin
