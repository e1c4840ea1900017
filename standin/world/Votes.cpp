/*
 * Runs one popularity vote: it grants a daily vote, takes ballots, and reports totals, rankings
 * and the player's history. GetVote() adds to an account's votes, and Vote() turns them into
 * ballots, which VotesCastBy() and TotalOf() sum up. Whether the vote is open depends on
 * voteStatus in the state and not on the dates that are sent.
 */
#include "standin/world/Votes.h"

#include "standin/art/Pictures.h"
#include "standin/world/Command.h"
#include "standin/world/Dice.h"
#include "standin/world/Tables.h"

namespace standin {
namespace {

// Also goes into the dice of TotalOf(), so it has a say in the starting totals.
constexpr int voteId = 3;
constexpr int inSession = 0;
constexpr int maxVotesAtOnce = 1000;
constexpr size_t historyPageSize = 20;

QString VoteName(const Call& call) {
    return call.Say({"第3回 新車種人気投票", "The Third New Car Vote"});
}
QString BannerUrl(const Call& call) {
    return call.PictureUrl(art::BannerPath(art::BannerKind::Vote, VoteName(call)));
}
qint64 OpensAt(const Call& call) {
    return call.Midnight(-24);
}
qint64 ClosesAt(const Call& call) {
    return call.Midnight(14) - minute;
}

// Without a candidate the sum covers the whole account, as GetVoteHistory() needs it; TotalOf()
// passes one.
int VotesCastBy(const Account& account, std::optional<int> candidate = {}) {
    int total = 0;
    for (const Ballot& ballot : account.ballots) {
        if (!candidate || ballot.candidate == candidate) total += ballot.number;
    }
    return total;
}

// Starts from a figure between 900 and 4800 drawn for this candidate and vote, then adds the
// ballots of the accounts in the state, the sender's included.
int TotalOf(const Call& call, int candidate) {
    int total = Dice(candidate, voteId).Between(900, 4800);
    for (const Account& account : call.state.accounts) total += VotesCastBy(account, candidate);
    return total;
}

Json GetVote(Call& call) {
    Account& me = call.Me();
    // Decided before dailyVoteAt changes, because the answer reports it too. Once the time is set,
    // further calls on the same day grant nothing.
    const bool grantsToday = call.state.events.voteStatus == inSession && me.dailyVoteAt < call.Midnight();
    if (grantsToday) {
        // GetVote is not an update command, yet it changes the account. That works because the
        // world saves any changed state, whatever the command's kind.
        me.dailyVoteAt = call.now;
        ++me.votes;
        me.voteHistory.push_back({false, 1, Moment::At(call.now)});
    }
    return {{"id", voteId},
            {"expiration_start_at", OpensAt(call)},
            {"expiration_close_at", ClosesAt(call)},
            {"status", call.state.events.voteStatus},
            {"img_url", BannerUrl(call)},
            {"official_site_url", call.Url(Addresses::Vote)},
            {"possession_voting_number", me.votes},
            {"have_todays_voting", grantsToday},
            {"how_to_use", call.Say({"投票券は1日1枚、さらにゲームをプレイするたびにもらえます。\n"
                                     "好きな候補に何度でも投票できます。1位の車はゲームに登場します。",
                                     "You get one vote a day, and more each time you play at the arcade.\n"
                                     "Vote as often as you like. The winner joins the game."})}};
}

Json GetCumulativeVotes(Call& call) {
    return {{"cumulative_votes", ListOf(Tables::Shipped().candidates, [&](const Tables::Row& candidate) {
                 return Json{
                     {"id", candidate.id}, {"candidate_id", candidate.id}, {"number", TotalOf(call, candidate.id)}};
             })}};
}

Json GetVoteHistory(Call& call) {
    const Account& me = call.Me();
    // An entry's id is its position, counted from 1.
    int id = static_cast<int>(me.voteHistory.size());
    // The page begins one below the given id. Raising the id to 1 first turns anything lower into
    // an empty page, and min() keeps too large an id within the history.
    if (call.Has("id")) id = std::min(id, std::max(call.Integer("id"), 1) - 1);

    Json page = Json::array();
    // With 45 entries the first page runs from 45 to 26 and leaves `id` at 25, so older ones
    // remain. Asking with 26 brings 25 to 6, and asking with 6 brings 5 to 1.
    for (; id > 0 && page.size() < historyPageSize; --id) {
        const VoteGrant& grant = me.voteHistory[id - 1];
        page.push_back(
            {{"id", id}, {"type", grant.forPlaying ? 1 : 0}, {"number", grant.number}, {"date", call.Time(grant.at)}});
    }
    return {{"vote_histories", page},
            {"total_number_votes", VotesCastBy(me)},
            {"have_older_history", id > 0},
            {"possession_voting_number", me.votes}};
}

Json GetVoteRankList(Call& call) {
    // The pointers lead into the shipped table, whose rows must stay in place until the answer is
    // built.
    std::vector<std::pair<int, const Tables::Row*>> totals;
    for (const auto& candidate : Tables::Shipped().candidates)
        totals.emplace_back(TotalOf(call, candidate.id), &candidate);
    // The projection compares totals alone and leaves the pointers out. Equal totals may come in
    // any order.
    std::ranges::sort(totals, std::greater{}, [](const auto& entry) { return entry.first; });

    int rank = 0;
    return {{"ranks", ListOf(totals, [&](const auto& entry) {
                 const auto& [total, candidate] = entry;
                 // Counting up relies on ListOf() keeping the sorted order; equal totals still get
                 // different ranks.
                 return Json{{"rank", ++rank},
                             {"name", candidate->name},
                             {"candidate_id", candidate->id},
                             {"image_url", candidate->id},
                             {"votes_number", total}};
             })}};
}

Json Vote(Call& call) {
    const Ballot ballot{call.Integer("candidate_id"), call.Integer("number")};
    // The checks come before the first change. An unknown candidate or a number outside 1 to 1000
    // breaks the protocol, while a closed vote or too few votes is a refusal with its own message.
    if (!FindBy(Tables::Shipped().candidates, &Tables::Row::id, ballot.candidate)) throw Violation("unknown candidate");
    if (ballot.number < 1 || ballot.number > maxVotesAtOnce) throw Violation("number of votes out of range");
    if (call.Integer("id") != voteId || call.state.events.voteStatus != inSession)
        throw Refusal{Error::BadRequest, {"現在は投票できません。", "This vote is not open."}};
    // Keeps the balance from falling below 0: with 5 votes left, 5 may be cast and 6 are refused.
    if (ballot.number > call.Me().votes)
        throw Refusal{Error::BadRequest, {"投票券が足りません。", "You do not have enough votes."}};

    call.Me().votes -= ballot.number;
    call.Me().ballots.push_back(ballot);
    return Done();
}

}  // namespace

Json DescribeVoteBanner(const Call& call) {
    return {{"id", voteId},
            {"name", VoteName(call)},
            {"date", OpensAt(call)},
            {"link_url", call.Url(Addresses::Vote)},
            {"img_url", BannerUrl(call)},
            {"start_at", OpensAt(call)},
            {"end_at", ClosesAt(call)}};
}

// Vote is the one update command here, so it needs the session's current token, and a repeat with
// a used token casts nothing.
Commands VoteCommands() {
    return {
        {"GetVote", Kind::Session, {}, GetVote},
        {"GetCumulativeVotes", Kind::Session, {}, GetCumulativeVotes},
        {"GetVoteHistory", Kind::Session, {Optional(Integer("id"))}, GetVoteHistory},
        {"GetVoteRankList", Kind::Session, {}, GetVoteRankList},
        {"Vote", Kind::Update, {Integer("id"), Integer("candidate_id"), Integer("number")}, Vote},
    };
}

}  // namespace standin
