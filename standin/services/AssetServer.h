#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include <QStringList>

#include "standin/http/HttpMessage.h"

namespace standin {

namespace art {
struct Bundle;
}

/// The asset database and the bundles it lists, each packed when it is first asked for. Safe to use from any thread.
class AssetServer {
public:
    /// `path` counts from the asset server's base: "android/assetdb".
    HttpResponse Serve(const QString& path);

    /// Adds or replaces a bundle, and notes `time` as that of the latest change.
    void Put(const QString& path, const QStringList& keys, const std::map<QString, QByteArray>& files, qint64 time);
    /// When the database last changed, in Unix seconds.
    qint64 LastModified() const { return lastModified; }

private:
    struct Entry;
    using Catalogue = std::map<QString, std::shared_ptr<Entry>>;

    /// Listed on first use. Needs the lock.
    Catalogue& Entries();
    void Add(art::Bundle bundle, const QByteArray& version);
    QByteArray PackDatabase();

    std::mutex mutex;
    Catalogue entries;
    std::atomic<qint64> lastModified = 1'600'000'000;
};

}  // namespace standin
