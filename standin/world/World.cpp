/*
 * Owns the server's state and lets one caller at a time work on it. Transact() hands a change a
 * private copy, saves it, and only then puts it in the state's place, so an exception on the way
 * leaves the old state standing. Execute() goes through it to Answer(), which finds the command,
 * checks session, parameters and token, and runs the handler. Methods that merely read the state
 * take the same lock but skip the copy.
 */
#include "standin/world/World.h"

#include <mutex>
#include <stdexcept>

#include "standin/world/Accounts.h"
#include "standin/world/Command.h"
#include "standin/world/Seed.h"
#include "standin/world/StateFile.h"

namespace standin {
namespace {

// The type is tested first, since only an object can be searched for a name. The result refers to
// an entry of AllCommands(), which has to outlive the answer.
const Command& FindCommand(const Json& request) {
    if (!request.is_object() || !request.contains("_name") || !request["_name"].is_string())
        throw Violation("a command without a name");
    for (const Command& command : AllCommands()) {
        if (request["_name"] == command.name) return command;
    }
    throw Violation("unknown command");
}

// Leaves the data null and the token empty; Answer() adds a token afterwards if the command was an
// update.
Reply Failure(Error error, const QString& message) {
    Reply reply;
    reply.error = static_cast<int>(error);
    // The game's own codes travel with status 400; the others are statuses themselves.
    reply.status = reply.error < 1000 ? reply.error : 400;
    reply.message = message;
    return reply;
}

}  // namespace

struct World::Impl {
    WorldOptions options;
    State state;
    qint64 startedAt = 0;
    std::mutex mutex;

    /// Runs `change` on a copy of the state, which takes the state's place once it is saved.
    template <typename Change>
    auto Transact(Change change) {
        // Held until the file is written. The mutex is not recursive, so `change` must not call a
        // World method that locks it.
        const std::scoped_lock lock(mutex);
        State draft = state;
        auto result = change(draft);
        // An unchanged draft costs no write. If SaveState() throws, `state` has not been touched
        // yet.
        if (draft != state) {
            if (!options.file.isEmpty()) SaveState(draft, options.file);
            state = std::move(draft);
        }
        return result;
    }

    Reply Answer(State& draft, const Json& request, const Caller& caller) const;
};

Reply World::Impl::Answer(State& draft, const Json& request, const Caller& caller) const {
    const qint64 now = options.now();
    // min() keeps the start from lying after the present when the clock has gone back.
    Call call{request, draft, options, now, std::min(startedAt, now)};
    // Points into the committed state and not into `draft`, so it stays valid when a failure
    // resets the draft.
    const Session* session = FindBy(state.sessions, &Session::id, caller.sessionId);
    bool isUpdate = false;

    Reply reply;
    try {
        const Command& command = FindCommand(request);
        if (command.kind != Kind::Plain) {
            if (!session) throw Refusal{Error::Unauthorized, {"セッションが無効です。", "The session is not valid."}};
            call.accountId = session->accountId;
        }
        // Set before the checks below, so an update that fails them still gets a new token. The
        // session is known to exist by now, which the token's renewal relies on.
        isUpdate = command.kind == Kind::Update;
        command.Check(request);
        if (isUpdate && call.Text("token") != session->token) throw Violation("wrong or used update token");
        reply.data = command.answer(call);
    } catch (const Refusal& refusal) {
        // Undoes whatever the handler changed before it threw. The new token is written after
        // this, so it survives the reset and is saved.
        draft = state;
        reply = Failure(refusal.error, call.Say(refusal.message));
    } catch (const Violation& violation) {
        draft = state;
        reply = Failure(Error::BadRequest, call.Say({"リクエストが正しくありません。", "The request is not valid."}));
        reply.violation = violation.what();
    }

    // Failures carry a new token too, so that an app which missed an answer catches up.
    if (isUpdate) reply.token = FindBy(draft.sessions, &Session::id, session->id)->token = call.NewSecret("token");
    return reply;
}

Json Reply::ToLine(qint64 now) const {
    Json line{{"status", status}, {"error", error}, {"message", message}, {"t", now}};
    if (!token.isEmpty()) line["token"] = token;
    if (!data.is_null()) line["data"] = data;
    return line;
}

World::World(WorldOptions options) : impl(std::make_unique<Impl>()) {
    impl->options = std::move(options);
    // The parameter has been moved from, so the clock is read through the stored options.
    impl->startedAt = impl->options.now();

    auto saved = impl->options.file.isEmpty() ? std::nullopt : LoadState(impl->options.file);
    impl->state = saved ? std::move(*saved) : SeedState(impl->options);
}

// Defined where Impl is complete, because unique_ptr needs the full type to delete it.
World::~World() = default;

Reply World::Execute(const Json& command, const Caller& caller) {
    return impl->Transact([&](State& draft) { return impl->Answer(draft, command, caller); });
}

std::optional<QByteArray> World::SessionKey(const QString& sessionId) const {
    const std::scoped_lock lock(impl->mutex);
    // The key is derived from the options and the id, so this look-up is what withholds one from
    // unknown sessions.
    if (!FindBy(impl->state.sessions, &Session::id, sessionId)) return std::nullopt;
    return KeyOfSession(impl->options, sessionId);
}

// Needs no lock: it uses the options alone, which stay as the constructor set them.
QString World::UniqueId(Preset preset) const {
    return PresetUniqueId(impl->options, preset);
}

PageResult World::CreateMakerAccount(const QString& mail, const QString& password) {
    return impl->Transact([&](State& draft) { return AddMakerAccount(draft, impl->options, mail, password); });
}

PageResult World::CheckMakerAccount(const QString& mail, const QString& password) const {
    const std::scoped_lock lock(impl->mutex);
    return CheckPassword(impl->state, impl->options, mail, password);
}

PageResult World::Link(const QString& token, const QString& mail) {
    return impl->Transact([&](State& draft) { return LinkMakerAccount(draft, token, mail); });
}

PageResult World::HandOver(const QString& token, const QString& mail) {
    return impl->Transact([&](State& draft) { return RestoreAccount(draft, token, mail); });
}

void World::Edit(const std::function<void(State&)>& edit) {
    impl->Transact([&](State& draft) {
        edit(draft);
        // Transact() keeps the result in a variable, so the change has to return something other
        // than void.
        return true;
    });
}

void World::Edit(const QString& uniqueId, const std::function<void(Account&)>& edit) {
    Edit([&](State& draft) {
        Account* account = FindAccount(draft, uniqueId);
        // Passes through Transact() before anything is saved or replaced.
        if (!account) throw std::out_of_range("No account has this unique id");
        edit(*account);
    });
}

Account World::Read(const QString& uniqueId) const {
    const std::scoped_lock lock(impl->mutex);
    const Account* account = FindAccount(impl->state, uniqueId);
    if (!account) throw std::out_of_range("No account has this unique id");
    // The copy is made while the lock is still held, so later changes do not reach it.
    return *account;
}

QStringList World::CommandNames() {
    QStringList names;
    for (const Command& command : AllCommands()) names << command.name;
    return names;
}

}  // namespace standin
