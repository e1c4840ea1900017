/*
 * Serves HTTP on the loopback interface with one accepting thread and one thread for each
 * connection. The constructor binds the port, `Start` sets the handler and begins to accept, and
 * `Stop` wakes and joins the threads. A connection's thread waits for data, lets the library parse
 * the request, and passes it converted to the handler, whose response goes back the same way.
 * Handlers run at the same time on different threads, so whatever they share needs its own
 * protection.
 */
#include "standin/http/HttpServer.h"

#include <list>
#include <thread>

#include <httplib.h>
#include <poll.h>

namespace standin {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr size_t LargestBody = 16 << 20;
constexpr time_t TransferTimeoutSeconds = 30;

void Enable(int socket, int level, int option) {
    const int on = 1;
    setsockopt(socket, level, option, &on, sizeof on);
}

HttpRequest Convert(const httplib::Request& from) {
    HttpRequest request{.method = QString::fromStdString(from.method),
                        .address = QString::fromStdString(from.target),
                        .path = QString::fromStdString(from.path),
                        .body = QByteArray::fromStdString(from.body)};
    // `emplace` keeps the first value when a name occurs twice.
    for (const auto& [name, value] : from.params)
        request.parameters.emplace(QString::fromStdString(name), QString::fromStdString(value));
    for (const auto& [name, value] : from.headers) {
        const bool isAddedByLibrary = name.starts_with("REMOTE_") || name.starts_with("LOCAL_");
        if (!isAddedByLibrary) request.headers.emplace(QString::fromStdString(name), QString::fromStdString(value));
    }
    return request;
}

}  // namespace

/// The library reads and writes the messages. Accepting and keeping connections is done here, because its own loop
/// has a fixed pool of threads and takes seconds to stop while a client keeps a connection alive.
class HttpServer::Listener : private httplib::Server {
public:
    explicit Listener(int preferredPort) {
        // By default the port would be shared with another process that listens on it.
        set_socket_options([](int socket) { Enable(socket, SOL_SOCKET, SO_REUSEADDR); });
        set_payload_max_length(LargestBody);
        // Falls back to any free port when the preferred one is 0 or taken. The socket listens
        // before `Start`, so early clients wait in its queue.
        port = preferredPort > 0 && bind_to_port(Loopback, preferredPort) ? preferredPort : bind_to_any_port(Loopback);
        if (port <= 0) throw std::runtime_error("No port is free on the loopback interface");
        ::listen(svr_sock_, SOMAXCONN);
    }

    void Start(HttpServer::Handler handler) {
        const auto answer = [this, handler](const httplib::Request& request, httplib::Response& out) {
            // The library does not tell the handler its socket, so it is looked up by the current
            // thread.
            const HttpResponse response = handler(Convert(request), Connection(SocketOfThisThread()));
            out.status = response.status;
            for (const auto& [name, value] : response.headers) out.set_header(name.toStdString(), value.toStdString());
            out.body = response.body.toStdString();
        };
        Get(".*", answer);
        Post(".*", answer);
        acceptor = std::jthread([this](const std::stop_token& stop) { Accept(stop); });
    }

    // The order matters. Once the accepting thread is joined, nothing else changes the list, so it
    // is walked without the mutex; holding it could deadlock with a handler in
    // `SocketOfThisThread`. All sockets are shut before the first join, so that every thread wakes
    // up. A second call does nothing. A handler must not call this, as it would join its own
    // thread.
    void Stop() {
        if (svr_sock_ == INVALID_SOCKET) return;
        acceptor.request_stop();
        shutdown(svr_sock_, SHUT_RDWR);
        acceptor = {};
        for (const Client& client : clients) shutdown(client.socket, SHUT_RDWR);
        for (Client& client : clients) client.thread = {};
        clients.clear();
        close(svr_sock_.exchange(INVALID_SOCKET));
    }

    int port = 0;

private:
    struct Client {
        explicit Client(int socket) : socket(socket) {}
        // Joins before closing, or the descriptor's number could be reused while the thread still
        // works with it.
        ~Client() {
            thread = {};
            close(socket);
        }

        const int socket;
        std::atomic<bool> isFinished = false;
        std::thread::id threadId;
        std::jthread thread;
    };

    void Accept(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            const int socket = accept4(svr_sock_, nullptr, nullptr, SOCK_CLOEXEC);
            const std::scoped_lock lock(mutex);
            // Finished connections are cleared away only here, when `accept4` returns, so some may
            // linger until the next client comes.
            clients.remove_if([](const Client& client) { return client.isFinished.load(); });
            if (socket < 0) continue;
            // Head and body are written apart, and the body must not wait for the head's acknowledgement.
            Enable(socket, IPPROTO_TCP, TCP_NODELAY);
            // A list never moves its elements, so the thread may keep this reference. The thread
            // can start before `threadId` is set, but the mutex, held until the end of the round,
            // makes `SocketOfThisThread` wait for it.
            Client& client = clients.emplace_back(socket);
            client.thread = std::jthread([this, &client] { Serve(client); });
            client.threadId = client.thread.get_id();
        }
    }

    void Serve(Client& client) {
        bool isClosed = false;
        const auto answerOne = [&](httplib::Stream& stream) {
            // Compressing for loopback only costs time.
            return process_request(stream, false, isClosed,
                                   [](httplib::Request& request) { request.headers.erase("Accept-Encoding"); });
        };
        pollfd watched{.fd = client.socket, .events = POLLIN};
        // Waits without limit for the next request, so an idle connection stays open; the 30
        // seconds apply only once data has arrived. Shutting the socket in `Stop` also ends this
        // wait.
        while (!isClosed && poll(&watched, 1, -1) > 0) {
            if (!httplib::detail::process_client_socket(client.socket, TransferTimeoutSeconds, 0,
                                                        TransferTimeoutSeconds, 0, answerOne))
                break;
        }
        // Tells the client at once that the connection is over, since the descriptor itself is
        // closed only when the `Client` is removed.
        shutdown(client.socket, SHUT_RDWR);
        client.isFinished = true;
    }

    // Must be called on a connection's thread; any other has no entry, and the result of the
    // search is used unchecked.
    int SocketOfThisThread() {
        const std::scoped_lock lock(mutex);
        return std::ranges::find(clients, std::this_thread::get_id(), &Client::threadId)->socket;
    }

    std::mutex mutex;
    std::list<Client> clients;
    std::jthread acceptor;
};

HttpServer::HttpServer(int preferredPort) : listener(std::make_unique<Listener>(preferredPort)) {}

HttpServer::~HttpServer() {
    Stop();
}

int HttpServer::Port() const {
    return listener->port;
}

void HttpServer::Start(Handler handler) {
    listener->Start(std::move(handler));
}

void HttpServer::Stop() {
    listener->Stop();
}

}  // namespace standin
