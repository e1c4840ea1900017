/*
 * Turns the JSON list of bundles into a lookup from asset key to bundle version. Parsing lowers
 * paths, hashes and keys, and gives either a complete database or none, so a caller can keep its
 * old one on failure. A key listed twice is the one flaw that is logged and passed over.
 */
#include "framework/loaders/AssetDatabase.h"

#include <set>

#include "platform/codec/Json.h"
#include "platform/core/Log.h"

namespace velmor {
namespace {

constexpr qsizetype HashDigits = 32;

struct AssetBundleInfo {
    QString path;
    QString h;
    std::vector<QString> files;

    VELMOR_FIELDS(path, h, files)
};

struct AssetBundleInfoTable {
    std::vector<AssetBundleInfo> asset_bundle_infos;

    VELMOR_FIELDS(asset_bundle_infos)
};

bool IsHash(const QString& text) {
    // fromHex skips characters that are not hex digits, so the round trip reproduces only clean
    // input. toHex writes lower case, which is why the hash must be lowered before this check.
    return text.size() == HashDigits && QByteArray::fromHex(text.toLatin1()).toHex() == text.toLatin1();
}

// Returns nullopt so that a caller can log and give up in one statement.
std::nullopt_t Malformed(const QString& reason) {
    Log::Error("AssetDatabase is malformed: {0}", reason);
    return std::nullopt;
}

}  // namespace

std::optional<AssetDatabase> AssetDatabase::ParseAssetDatabase(const std::optional<QByteArray>& json) {
    if (!json) {
        Log::Error("AssetDatabase data is empty");
        return std::nullopt;
    }
    if (json->isEmpty()) {
        Log::Error("AssetDatabase text is empty");
        return std::nullopt;
    }

    AssetBundleInfoTable table;
    try {
        table = Json::Parse<AssetBundleInfoTable>(*json);
    } catch (const JsonError& error) {
        return Malformed(error.what());
    }

    AssetDatabase database;
    std::set<QString> paths;
    for (const auto& info : table.asset_bundle_infos) {
        const BundleVersion version{info.path.toLower(), info.h.toLower()};
        if (version.path.isEmpty() || !IsHash(version.hash)) return Malformed("a bundle lacks its path or its hash");
        // Loaded bundles are stored by path, so two entries with one path would displace each
        // other.
        if (!paths.insert(version.path).second) return Malformed(version.path + " is listed twice");

        for (const auto& file : info.files) {
            const QString key = file.toLower();
            // The first bundle that lists a key keeps it.
            if (database.bundles.contains(key))
                Log::Error("Duplicate AssetBundle Key: {0}", key);
            else
                database.bundles.insert(key, version);
        }
    }
    if (database.IsEmpty()) return Malformed("it lists no asset");
    return database;
}

std::optional<BundleVersion> AssetDatabase::Find(const QString& key) const {
    // A key with capitals finds nothing, as the stored ones are in lower case.
    const auto found = bundles.constFind(key);
    if (found == bundles.cend()) return std::nullopt;
    return *found;
}

}  // namespace velmor
