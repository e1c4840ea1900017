/*
 * Gathers the commands of each area into one list and checks a request against the parameters its
 * command declares. Check works on the declaration alone and raises a Violation at the first
 * fault, so an answer function can read its parameters without testing their types.
 */
#include "standin/world/Command.h"

namespace standin {
namespace {

bool HasType(const Json& value, Parameter::Type type) {
    switch (type) {
        case Parameter::Integer: return value.is_number_integer();
        case Parameter::Number: return value.is_number();
        case Parameter::Text: return value.is_string();
        case Parameter::Flag: return value.is_boolean();
        // An empty array passes, since all_of holds for no elements.
        case Parameter::Integers: return value.is_array() && std::ranges::all_of(value, &Json::is_number_integer);
    }
    return false;
}

}  // namespace

void Command::Check(const Json& request) const {
    std::vector<Parameter> expected = parameters;
    // The copy takes in the members that come with the protocol, so that commands need not declare
    // them.
    expected.push_back(Text("_name"));
    if (kind == Kind::Update) expected.push_back(Text("token"));
    if (kind == Kind::Master) expected.push_back(Integer("if_modified_since"));

    for (const auto& member : request.items()) {
        const QString key = QString::fromStdString(member.key());
        const Parameter* parameter = FindBy(expected, [](const Parameter& each) { return QString(each.name); }, key);
        if (!parameter) throw Violation("unknown parameter " + key);
        // This holds for optional parameters too: they may be left out, but a null in their place
        // matches no type.
        if (!HasType(member.value(), parameter->type)) throw Violation("wrong type of parameter " + key);
    }
    for (const Parameter& parameter : expected) {
        if (parameter.required && !request.contains(parameter.name))
            throw Violation(QString("missing parameter ") + parameter.name);
    }
}

const Commands& AllCommands() {
    // Built on the first call and kept, so references to the list stay good. A new area has to be
    // named in the loop below.
    static const Commands all = [] {
        Commands commands;
        for (const auto area :
             {AccountCommands, FriendCommands, GarageCommands, NewsCommands, RankingCommands, RewardCommands,
              ScratchCommands, ShopCommands, StoreCommands, TimelineCommands, TournamentCommands, VoteCommands})
            std::ranges::copy(area(), std::back_inserter(commands));
        return commands;
    }();
    return all;
}

}  // namespace standin
