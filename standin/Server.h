#pragma once

#include <functional>
#include <memory>

#include <QDateTime>

#include "standin/Keys.h"
#include "standin/script/ReceivedRequest.h"
#include "standin/script/Rule.h"
#include "standin/world/World.h"

namespace standin {

struct ServerOptions {
    /// What the keys are derived from.
    QByteArray seed = "unkept";
    /// Where the world is kept. Empty: in memory only.
    QString worldFile;
    /// Taken if it is free; 0 is any port.
    int preferredPort = 0;
    bool english = false;
    /// The server's clock, read on any thread.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
};

/// Every remote service of the app on one loopback port, answering from construction on threads of its own.
///
/// A target, below, is a command's name or, when it holds a '/' or a '.', any part of an address ("/api", "/assetdb",
/// "/img/", "/tiles/", "/text/"). The empty target stands for everything.
class Server {
public:
    explicit Server(const ServerOptions& options = {});
    ~Server();

    int Port() const;
    /// The whole address of a path: `Url("/api")`.
    QString Url(const QString& path = {}) const;
    /// The whole address of a picture path from standin/art/Pictures.h.
    QString PictureUrl(const QString& path) const;
    /// The settings that lead the app here, without those of the device.
    Json AppSettings() const;
    const Keys& GetKeys() const;
    World& GetWorld();

    /// Scripts answers, delays and faults: `On("GetCarList").Once().Fail(503)`.
    Rule On(const QString& target);
    /// Forgets the rules for `target`.
    void Forget(const QString& target = {});
    /// Lets the requests stalled by `target` go on, and stalls no more of them.
    void Release(const QString& target = {});
    /// How many requests are being delayed or stalled while their client waits.
    int HeldCount() const;

    /// The matching requests in their order of arrival, also those that a rule kept from being served.
    std::vector<ReceivedRequest> Requests(const QString& target = {}) const;
    int Count(const QString& target = {}) const;
    /// Every command received so far, by name.
    QStringList CommandNames() const;
    /// The latest command of that name, whole. Throws when there is none.
    Json LastCommand(const QString& name) const;
    void ClearRequests();
    /// How requests have broken the protocol since the last call.
    QStringList TakeViolations();

    /// Adds a bundle of files by name, or replaces it under a new hash. The asset database counts as changed now, which
    /// the app notices only if it loaded the database in an earlier second.
    void PutBundle(const QString& path, const QStringList& keys, const std::map<QString, QByteArray>& files);
    /// What text detection finds in every picture; empty for nothing. At first the spare card's access code.
    void SetDetectedText(const QString& text);
    /// The newest version of the app that answers announce. At first it is the version that asks.
    void SetLatestClientVersion(int version);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace standin
