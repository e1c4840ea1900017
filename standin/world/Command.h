#pragma once

#include <vector>

#include "standin/world/Call.h"

namespace standin {

/// What a command needs: nothing, a session, a session and the update token, or a session and a time stamp.
enum class Kind { Plain, Session, Update, Master };

struct Parameter {
    enum Type { Integer, Number, Text, Flag, Integers };

    const char* name;
    Type type;
    bool required = true;
};

constexpr Parameter Integer(const char* name) {
    return {name, Parameter::Integer};
}
constexpr Parameter Number(const char* name) {
    return {name, Parameter::Number};
}
constexpr Parameter Text(const char* name) {
    return {name, Parameter::Text};
}
constexpr Parameter Flag(const char* name) {
    return {name, Parameter::Flag};
}
constexpr Parameter Integers(const char* name) {
    return {name, Parameter::Integers};
}
constexpr Parameter Optional(Parameter parameter) {
    return {parameter.name, parameter.type, false};
}

/// One command of the protocol. `answer` runs once the parameters are known to be right, and gives the "data" member.
struct Command {
    const char* name;
    Kind kind;
    std::vector<Parameter> parameters;
    Json (*answer)(Call&);

    /// Raises a `Violation` for a member of `request` that is unknown, missing or of the wrong type.
    void Check(const Json& request) const;
};

using Commands = std::vector<Command>;

const Commands& AllCommands();

// Each area lists its commands at the end of its own file.
Commands AccountCommands();
Commands FriendCommands();
Commands GarageCommands();
Commands NewsCommands();
Commands RankingCommands();
Commands RewardCommands();
Commands ScratchCommands();
Commands ShopCommands();
Commands StoreCommands();
Commands TimelineCommands();
Commands TournamentCommands();
Commands VoteCommands();

}  // namespace standin
