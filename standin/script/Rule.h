#pragma once

#include "standin/script/Deviation.h"

namespace standin {

class Script;

/// One line of a test's script, in force from the end of the statement that words it:
///
///     server.On("GetCarList").Once().Fail(503);
///     server.On("/asset/").Times(3).Http(500);
///
/// A rule applies always, unless it says otherwise. Rules limited by `Once` or `Times` take turns in the order they
/// were given; the others all apply, a later one winning where they disagree.
class Rule {
public:
    Rule(Script& script, QString target);
    Rule(const Rule&) = delete;
    ~Rule();

    Rule& Once() { return Times(1); }
    Rule& Times(int count);
    /// Only the `n`th matching request from now, counted from 1.
    Rule& Nth(int n);

    // The command's line. `Fail` and `Status` answer without carrying the command out; the others change what it gave.

    /// Fails with that error code. The status is the same number where that is a status (503, 600, 602), else 400.
    Rule& Fail(int error, const QString& message = {});
    /// Exactly this status, error and message, without data.
    Rule& Status(int status, int error = 0, const QString& message = {});
    /// Succeeds with this data.
    Rule& Data(Json data);
    /// Changes the data of a successful line. `edit` runs on a server thread.
    Rule& Edit(std::function<void(Json& data)> edit);
    Rule& NoData();
    /// Changes the whole line: "status", "error", "message", "token", "data".
    Rule& EditLine(std::function<void(Json& line)> edit);
    /// Sends this text as the line.
    Rule& Line(const QByteArray& text);
    /// Ends the answer before the line.
    Rule& Short();
    /// Adds a surplus copy of the line at the end of the answer.
    Rule& Long();

    // The transfer that carries the command, or that answers the address.

    /// Answers with this HTTP status, without serving the request.
    Rule& Http(int status);
    /// Answers with HTTP 200 and exactly these bytes, without serving the request.
    Rule& Body(const QByteArray& body, const QString& contentType = "application/octet-stream");
    /// Holds the request for that long on the server's clock before serving it.
    Rule& Delay(double seconds);
    /// Holds the request until `Server::Release`. One whose client gives up is never served.
    Rule& Stall();
    /// Hangs up without serving the request.
    Rule& Drop();
    /// Serves the request, then hangs up in place of answering.
    Rule& LoseAnswer();
    /// Encrypts with a key that the app does not have.
    Rule& WrongKey();
    /// Encrypts with the initial key although there is a session.
    Rule& InitialKey();
    /// Scrambles the bytes of the body.
    Rule& Garble();
    /// Sends the first half of the body as if it were whole.
    Rule& Truncate();
    Rule& Header(const QString& name, const QString& value);
    Rule& NoHeader(const QString& name);
    /// Changes the finished response. `edit` runs on a server thread.
    Rule& EditResponse(std::function<void(HttpResponse&)> edit);

    struct Definition {
        QString target;
        std::optional<int> usesLeft;
        /// How many matching requests pass before the only one that the rule applies to.
        std::optional<int> toSkip;
        std::vector<std::function<void(TransferDeviation&)>> transferSteps;
        std::vector<std::function<void(LineDeviation&)>> lineSteps;
    };

private:
    Rule& OnTransfer(std::function<void(TransferDeviation&)> step);
    Rule& OnLine(std::function<void(LineDeviation&)> step);

    Script& script;
    Definition definition;
};

}  // namespace standin
