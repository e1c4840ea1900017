#pragma once

#include <chrono>

namespace standin {

/// The client's end of a request that is being answered. Valid until the handler returns, and usable from any thread.
class Connection {
public:
    explicit Connection(int socket) : socket(socket) {}

    /// Whether the client has hung up or the server is stopping; waits up to `patience` for that to happen.
    bool IsGone(std::chrono::milliseconds patience = {}) const;

    /// Hangs up before the first byte of an answer. HTTP clients take that for a stale connection, and quietly send
    /// the request again unless they are kept from it.
    void HangUp() const;
    /// Begins an answer and hangs up in the middle of it, which no client repeats by itself.
    void BreakOff() const;

private:
    int socket;
};

}  // namespace standin
