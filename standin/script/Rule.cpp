/*
 * Builds a rule as a list of small functions that are run later, once for each request the rule
 * applies to. The methods for the command's line end in `OnLine` and those for the transfer in
 * `OnTransfer`, which store the step and return the rule for chaining. Nothing takes effect until
 * the destructor hands the finished definition to the script.
 */
#include "standin/script/Rule.h"

#include "standin/script/Script.h"

namespace standin {

Rule::Rule(Script& script, QString target) : script(script), definition{.target = std::move(target)} {}

// In a chained statement the rule is a temporary, destroyed at the closing semicolon, so the
// script gets it with all its steps. A rule kept in a named variable comes into force only when
// that goes out of scope.
Rule::~Rule() {
    script.Add(std::move(definition));
}

Rule& Rule::Times(int count) {
    definition.usesLeft = count;
    return *this;
}

Rule& Rule::Nth(int n) {
    // `Nth(3)` lets two matching requests pass. `Script::UseRules` looks at this count first, so a
    // limit set by `Times` has no effect beside it.
    definition.toSkip = n - 1;
    return *this;
}

Rule& Rule::Fail(int error, const QString& message) {
    // `Fail(503)` gives status 503 and error 503; `Fail(1234)` gives status 400 and error 1234.
    const bool isStatus = error >= 400 && error < 700;
    return Status(isStatus ? error : 400, error, message);
}

Rule& Rule::Status(int status, int error, const QString& message) {
    return OnLine([=](LineDeviation& deviation) {
        deviation.line = Json{{"status", status}, {"error", error}, {"message", message.toStdString()}};
    });
}

Rule& Rule::Data(Json data) {
    return EditLine([data = std::move(data)](Json& line) {
        // Overwrites these three members and leaves others, such as "token", as they were.
        line.update({{"status", 200}, {"error", 0}, {"message", ""}});
        line["data"] = data;
    });
}

Rule& Rule::Edit(std::function<void(Json& data)> edit) {
    return EditLine([edit = std::move(edit)](Json& line) {
        // A failed line without data is left alone; indexing it would create an empty "data"
        // member.
        if (line.contains("data")) edit(line["data"]);
    });
}

Rule& Rule::NoData() {
    return EditLine([](Json& line) { line.erase("data"); });
}

Rule& Rule::EditLine(std::function<void(Json& line)> edit) {
    // The line does not exist yet when the step runs, so the edit is only queued here and
    // `CommandApi::Answer` applies it.
    return OnLine([edit = std::move(edit)](LineDeviation& deviation) { deviation.edits.push_back(edit); });
}

Rule& Rule::Line(const QByteArray& text) {
    return OnLine([text](LineDeviation& deviation) { deviation.text = text; });
}

Rule& Rule::Short() {
    return OnLine([](LineDeviation& deviation) { deviation.endsAnswer = true; });
}

Rule& Rule::Long() {
    return OnLine([](LineDeviation& deviation) { deviation.isRepeated = true; });
}

Rule& Rule::Http(int status) {
    return OnTransfer([status](TransferDeviation& deviation) { deviation.response = HttpResponse::Error(status); });
}

Rule& Rule::Body(const QByteArray& body, const QString& contentType) {
    return OnTransfer([=](TransferDeviation& deviation) { deviation.response = HttpResponse::Of(contentType, body); });
}

Rule& Rule::Delay(double seconds) {
    return OnTransfer([seconds](TransferDeviation& deviation) { deviation.delaySeconds = seconds; });
}

Rule& Rule::Stall() {
    // Takes a copy of the target, because the step runs after this rule object is gone.
    return OnTransfer(
        [target = definition.target](TransferDeviation& deviation) { deviation.stalledBy.push_back(target); });
}

Rule& Rule::Drop() {
    // The response keeps the request from being served, and the dropped connection takes the place
    // of sending it.
    return Http(500).LoseAnswer();
}

Rule& Rule::LoseAnswer() {
    return OnTransfer([](TransferDeviation& deviation) { deviation.dropsConnection = true; });
}

Rule& Rule::WrongKey() {
    return OnTransfer([](TransferDeviation& deviation) { deviation.key = TransferDeviation::Key::Wrong; });
}

Rule& Rule::InitialKey() {
    return OnTransfer([](TransferDeviation& deviation) { deviation.key = TransferDeviation::Key::Initial; });
}

Rule& Rule::Garble() {
    return EditResponse([](HttpResponse& response) {
        // Keeps the length and changes every byte. Applied twice, it gives back the original.
        for (char& byte : response.body) byte = static_cast<char>(byte ^ 0x5A);
    });
}

Rule& Rule::Truncate() {
    // A body of 7 bytes keeps its first 3.
    return EditResponse([](HttpResponse& response) { response.body.truncate(response.body.size() / 2); });
}

Rule& Rule::Header(const QString& name, const QString& value) {
    return EditResponse([=](HttpResponse& response) { response.headers[name] = value; });
}

Rule& Rule::NoHeader(const QString& name) {
    return EditResponse([name](HttpResponse& response) { response.headers.erase(name); });
}

Rule& Rule::EditResponse(std::function<void(HttpResponse&)> edit) {
    // Edits pile up in the order given, whereas steps that set a single member, such as the delay,
    // replace what an earlier one set.
    return OnTransfer([edit = std::move(edit)](TransferDeviation& deviation) { deviation.edits.push_back(edit); });
}

Rule& Rule::OnTransfer(std::function<void(TransferDeviation&)> step) {
    definition.transferSteps.push_back(std::move(step));
    return *this;
}

Rule& Rule::OnLine(std::function<void(LineDeviation&)> step) {
    definition.lineSteps.push_back(std::move(step));
    return *this;
}

}  // namespace standin
