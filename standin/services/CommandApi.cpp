/*
 * Checks a batch's envelope, carries out its commands in order and sends back their lines,
 * compressed and then encrypted. `Serve` picks the key, `Answer` builds the text and `Encode`
 * packs it. The script's deviations come in at each stage: in the key, in single lines and in
 * where the answer ends. Broken envelopes raise `Violation`, while violations that the world
 * reports go to the log and the reply is still sent.
 */
#include "standin/services/CommandApi.h"

#include "platform/codec/Aes.h"
#include "platform/codec/Lz4.h"
#include "standin/http/Violation.h"

namespace standin {
namespace {

constexpr const char* SessionHeader = "X-Session-Id";

// Accepts the digits 0 to 9 only: empty text, a sign or a space fails.
bool IsDecimal(const QString& text) {
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar digit) { return digit >= '0' && digit <= '9'; });
}

void CheckEnvelope(const ReceivedRequest& request) {
    Violation::Unless(request.method == "POST", "a batch must be posted");
    Violation::Unless(IsDecimal(request.Parameter("t")), "the address lacks its time query");
    Violation::Unless(!request.commands.empty(), "the body is no batch of named commands");

    const std::pair<QString, QString> fixed[] = {
        {"X-Accept-Encoding", "lz4,encrypt"}, {"Content-Type", "application/json"}, {"X-Platform", "android"}};
    for (const auto& [name, value] : fixed)
        Violation::Unless(request.Header(name) == value, name + " must be " + value);
    Violation::Unless(IsDecimal(request.Header("X-Client-Version")), "X-Client-Version must be a number");

    // The two times belong to a session: with one both must be numbers, without one neither header
    // may be there at all.
    const bool hasSession = request.headers.contains(SessionHeader);
    for (const QString name : {"X-Mst-If-Modified-Since", "X-Resource-If-Modified-Since"}) {
        Violation::Unless(hasSession ? IsDecimal(request.Header(name)) : !request.headers.contains(name),
                          name + " must be a number, and come with the session only");
    }
}

// A line without a status counts as no failure, which covers the null line that `Answer` starts
// from. So does 304.
bool IsFailure(const Json& line) {
    return line.contains("status") && line["status"] != 200 && line["status"] != 304;
}

}  // namespace

std::vector<Json> CommandApi::ReadBatch(const QByteArray& body) {
    // With exceptions turned off, malformed JSON gives a discarded value, which contains no
    // "commands" and so is refused by the next check.
    const Json batch = Json::parse(body.begin(), body.end(), nullptr, false);
    if (!batch.contains("commands") || batch.size() != 1 || !batch["commands"].is_array()) return {};

    const Json& commands = batch["commands"];
    const auto isNamed = [](const Json& command) { return command.contains("_name") && command["_name"].is_string(); };
    // One unnamed command refuses the whole batch. The names must be strings, since
    // `ReceivedRequest::CommandNames` reads them unchecked. An empty array passes, but yields no
    // commands either.
    if (!std::all_of(commands.begin(), commands.end(), isNamed)) return {};
    return commands.get<std::vector<Json>>();
}

HttpResponse CommandApi::Serve(const ReceivedRequest& request, const Deviation& deviation) {
    CheckEnvelope(request);
    // Without a session header the initial key applies. With one, a session that the world has no
    // key for ends in 401 before any command is carried out.
    const std::optional<QByteArray> expectedKey =
        request.headers.contains(SessionHeader) ? world.SessionKey(request.Header(SessionHeader)) : keys.initialKey;
    if (!expectedKey) return HttpResponse::Error(401);

    QByteArray key = *expectedKey;
    if (deviation.transfer.key == TransferDeviation::Key::Initial) key = keys.initialKey;
    // Keeps the key's length, so encryption still works and only decryption with the expected key
    // goes wrong.
    if (deviation.transfer.key == TransferDeviation::Key::Wrong) key.fill('?');

    QByteArray text = Answer(request, deviation.lines);
    QByteArray body = Encode(text, key);
    // One time in 256 the padding happens to suit the expected key too, and the scripted fault would be another.
    while (key != *expectedKey && velmor::Aes::Decrypt(body, *expectedKey, keys.initialIV))
        body = Encode(text.append(' '), key);

    // Read once, so that the timestamp and the limit on the asset time below agree. The JSON size
    // is taken from the final text, including any spaces appended above.
    const qint64 time = now();
    const int latest = latestClientVersion;
    return {.headers = {{"Content-Type", "application/octet-stream"},
                        {"X-Timestamp", QString::number(time)},
                        {"X-Response-Json-Size", QString::number(text.size())},
                        {"X-Latest-Client-Version",
                         latest > 0 ? QString::number(latest) : request.Header("X-Client-Version")},
                        // A later time would make the app load the asset database again and again.
                        {"X-Resource-Last-Modified", QString::number(std::min(assets.LastModified(), time))}},
            .body = body};
}

// Needs a deviation for every command, at the same index, as `Script::Decide` provides. If the
// second of three commands fails, the third is not carried out and its line repeats the second's.
QByteArray CommandApi::Answer(const ReceivedRequest& request, const std::vector<LineDeviation>& deviations) {
    const Caller caller{.sessionId = request.Header(SessionHeader)};
    QByteArrayList lines;
    QByteArrayList surplus;
    Json line;
    // An answer that ends early also leaves the remaining commands undone.
    for (size_t i = 0; i < request.commands.size() && !deviations[i].endsAnswer; ++i) {
        const LineDeviation& deviation = deviations[i];
        // The app reads nothing after a failure, so the rest share it rather than being carried out unseen.
        if (!IsFailure(line)) {
            // Edits apply to a scripted line as well as to a real one, and can turn a success into
            // a failure that the following commands then share.
            line = deviation.line ? *deviation.line : Execute(request.commands[i], caller);
            for (const auto& edit : deviation.edits) edit(line);
        }
        // The text replaces only what is sent; whether the command failed is still judged by
        // `line`.
        lines << deviation.text.value_or(QByteArray::fromStdString(line.dump()));
        if (deviation.isRepeated) surplus << lines.back();
    }
    // Copies go after all regular lines: A and B with A repeated give A, B, A.
    return (lines + surplus).join('\n');
}

Json CommandApi::Execute(const Json& command, const Caller& caller) {
    const Reply reply = world.Execute(command, caller);
    // Noted for the test to collect; the app gets the world's reply regardless.
    if (!reply.violation.isEmpty()) log.AddViolation(command["_name"].get<QString>() + ": " + reply.violation);
    return reply.ToLine(now());
}

QByteArray CommandApi::Encode(const QByteArray& text, const QByteArray& key) const {
    // Compression has to come first, as encrypted bytes hardly shrink. The same initial IV goes
    // with every key, session keys included.
    return velmor::Aes::Encrypt(velmor::Lz4::Compress(text).value(), key, keys.initialIV).value();
}

}  // namespace standin
