#pragma once

#include <vector>

#include <QStringList>

#include "standin/http/HttpMessage.h"
#include "standin/world/Json.h"

namespace standin {

/// A request as it arrived.
struct ReceivedRequest : HttpRequest {
    /// The commands of a batch, each whole; none for any other request.
    std::vector<Json> commands;

    QStringList CommandNames() const;

    /// A target is a command's name or, when it holds a '/' or a '.', any part of an address: "/api", "/asset/",
    /// "/assetdb", ".png?w=226". The empty target stands for every request.
    bool Matches(const QString& target) const;
};

}  // namespace standin
