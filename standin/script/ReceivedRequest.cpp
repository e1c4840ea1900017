/*
 * Tells which commands a request carries and whether a script target means it.
 */
#include "standin/script/ReceivedRequest.h"

namespace standin {

QStringList ReceivedRequest::CommandNames() const {
    QStringList names;
    for (const Json& command : commands) names << QString::fromStdString(command.at("_name").get<std::string>());
    return names;
}

bool ReceivedRequest::Matches(const QString& target) const {
    // "/api" is sought anywhere in the address, "GetCarList" must equal a whole command name.
    const bool isAddress = target.isEmpty() || target.contains('/') || target.contains('.');
    return isAddress ? address.contains(target) : CommandNames().contains(target);
}

}  // namespace standin
