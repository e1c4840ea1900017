#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "standin/http/HttpMessage.h"
#include "standin/world/Json.h"

namespace standin {

/// How the transfer of one answer departs from the usual.
struct TransferDeviation {
    enum class Key { Usual, Initial, Wrong };

    double delaySeconds = 0;
    /// The targets that stall the request; it goes on once each has been released.
    std::vector<QString> stalledBy;
    /// Given in place of serving the request.
    std::optional<HttpResponse> response;
    bool dropsConnection = false;
    Key key = Key::Usual;
    std::vector<std::function<void(HttpResponse&)>> edits;
};

/// How one command's line of an answer departs from the usual.
struct LineDeviation {
    /// Given in place of carrying the command out.
    std::optional<Json> line;
    std::vector<std::function<void(Json& line)>> edits;
    /// Sent in place of the line, whatever it holds.
    std::optional<QByteArray> text;
    bool endsAnswer = false;
    bool isRepeated = false;
};

/// What the script asks for one request. Without a script every member is at rest.
struct Deviation {
    TransferDeviation transfer;
    /// One for each command of a batch.
    std::vector<LineDeviation> lines;
};

}  // namespace standin
