/*
 * Watches a client's socket and cuts it off, before or during an answer.
 */
#include "standin/http/Connection.h"

#include <string_view>

#include <poll.h>
#include <sys/socket.h>

namespace standin {

// A timeout or a failed poll counts as still connected.
bool Connection::IsGone(std::chrono::milliseconds patience) const {
    pollfd watched{.fd = socket, .events = POLLRDHUP};
    return poll(&watched, 1, static_cast<int>(patience.count())) > 0;
}

void Connection::HangUp() const {
    shutdown(socket, SHUT_RDWR);
}

void Connection::BreakOff() const {
    // Promises 4096 bytes but sends three, so the client must notice the loss.
    constexpr std::string_view Beginning = "HTTP/1.1 200 OK\r\nContent-Length: 4096\r\n\r\n...";
    send(socket, Beginning.data(), Beginning.size(), MSG_NOSIGNAL);
    HangUp();
}

}  // namespace standin
