/*
 * Serves a catalogue of bundles and a database that lists them with their hashes. The catalogue is
 * filled from the art lists on first use, and `Put` adds to it or replaces a bundle. The mutex
 * guards the catalogue, while each entry packs itself once, outside that lock.
 */
#include "standin/services/AssetServer.h"

#include "platform/codec/Digest.h"
#include "platform/codec/Zip.h"
#include "standin/art/Music.h"
#include "standin/world/Json.h"

namespace standin {
namespace {

constexpr QLatin1String PlatformFolder("android/");
constexpr QLatin1String DatabaseName("assetdb");
constexpr const char* BundleType = "application/zip";

}  // namespace

// Held by shared pointer, so a request can finish packing an entry that `Put` has meanwhile
// replaced.
struct AssetServer::Entry {
    const QByteArray& Packed() {
        // Requests that arrive together wait for one packing and share its result, which is not
        // changed afterwards.
        std::call_once(once, [this] {
            std::vector<velmor::Zip::Entry> files;
            files.reserve(bundle.assets.size());
            // Deflate gains almost nothing on sound, and would cost the app its unpacking at every start.
            for (const art::Asset& asset : bundle.assets)
                files.push_back({asset.name, asset.draw(), !asset.name.endsWith(".wav")});
            packed = velmor::Zip::Write(files);
        });
        return packed;
    }

    art::Bundle bundle;
    QString hash;
    std::once_flag once;
    QByteArray packed;
};

HttpResponse AssetServer::Serve(const QString& path) {
    if (!path.startsWith(PlatformFolder)) return HttpResponse::Error(404);
    const QString name = path.sliced(PlatformFolder.size());

    std::unique_lock lock(mutex);
    // The database is packed afresh for each request, under the lock, so it lists whatever has
    // been put so far.
    if (name == DatabaseName) return HttpResponse::Of(BundleType, PackDatabase());
    if (!Entries().contains(name)) return HttpResponse::Error(404);
    const std::shared_ptr<Entry> entry = entries.at(name);
    // Drawing and packing can take long, and other requests need not wait for it.
    lock.unlock();
    return HttpResponse::Of(BundleType, entry->Packed());
}

void AssetServer::Put(const QString& path, const QStringList& keys, const std::map<QString, QByteArray>& files,
                      qint64 time) {
    art::Bundle bundle{.path = path, .keys = keys};
    QByteArray version;
    for (const auto& [name, bytes] : files) {
        // The function holds its own copy of the bytes, as it runs after the caller's map may be
        // gone.
        bundle.assets.push_back({name, [bytes] { return bytes; }});
        // Hashing the contents gives the bundle a new hash when its bytes change under the same
        // names.
        version += velmor::Digest::Sha1(bytes);
    }
    const std::scoped_lock lock(mutex);
    // Fills the catalogue before adding to it. `Entries` lists the art only while the map is
    // empty, so a bundle added first would keep all the art out.
    Entries();
    Add(std::move(bundle), version);
    lastModified = time;
}

AssetServer::Catalogue& AssetServer::Entries() {
    if (entries.empty()) {
        const QByteArray version = QByteArray::number(art::artworkVersion);
        for (art::Bundle& bundle : art::ListBundles()) Add(std::move(bundle), version);
        for (art::Bundle& bundle : art::ListMusicBundles()) Add(std::move(bundle), version);
    }
    return entries;
}

void AssetServer::Add(art::Bundle bundle, const QByteArray& version) {
    // The hash comes from version, path and asset names, without drawing anything. Changed
    // drawings therefore show in it only through a new version.
    QByteArray identity = version + bundle.path.toUtf8();
    for (const art::Asset& asset : bundle.assets) identity += '\n' + asset.name.toUtf8();

    const auto entry = std::make_shared<Entry>();
    // Keeps 16 of the 20 bytes of the SHA-1, which makes 32 hex digits.
    entry->hash = velmor::Digest::Sha1(identity).first(16).toHex();
    entry->bundle = std::move(bundle);
    // The key is read from the entry, because `bundle` has been moved from.
    entries[entry->bundle.path] = entry;
}

QByteArray AssetServer::PackDatabase() {
    Json infos = Json::array();
    for (const auto& [path, entry] : Entries()) {
        const QStringList& keys = entry->bundle.keys;
        infos.push_back({{"path", path}, {"h", entry->hash}, {"files", std::vector(keys.begin(), keys.end())}});
    }
    const Json database{{"asset_bundle_infos", infos}};
    return velmor::Zip::Write({{DatabaseName, QByteArray::fromStdString(database.dump())}});
}

}  // namespace standin
