#pragma once

#include <functional>
#include <memory>

#include "standin/http/Connection.h"
#include "standin/http/HttpMessage.h"

namespace standin {

/// HTTP on the loopback interface. Every connection has a thread of its own, so requests that are held back never
/// keep others waiting, and destroying the server hangs up on idle clients instead of waiting for them.
class HttpServer {
public:
    /// Called on the connection's thread.
    using Handler = std::function<HttpResponse(const HttpRequest&, const Connection&)>;

    /// Takes `preferredPort` if it is free, and otherwise (or for 0) any port. Throws when there is none.
    explicit HttpServer(int preferredPort);
    ~HttpServer();

    int Port() const;

    /// Starts answering; clients that connected earlier have been waiting.
    void Start(Handler handler);
    /// Hangs up on every client and returns once no handler runs any more.
    void Stop();

private:
    class Listener;
    std::unique_ptr<Listener> listener;
};

}  // namespace standin
