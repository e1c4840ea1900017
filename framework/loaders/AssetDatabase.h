#pragma once

#include <optional>

#include <QHash>
#include <QString>

namespace velmor {

/// One version of one bundle.
struct BundleVersion {
    /// Below the asset server's platform folder, in lower case.
    QString path;
    /// 32 hexadecimal digits, in lower case.
    QString hash;

    bool operator==(const BundleVersion&) const = default;
};

/// Which bundle holds which asset key.
class AssetDatabase {
public:
    /// Reads the server's "assetdb" document. One that could not be read, is malformed or lists no key is logged and
    /// gives none.
    static std::optional<AssetDatabase> ParseAssetDatabase(const std::optional<QByteArray>& json);

    bool IsEmpty() const { return bundles.isEmpty(); }
    /// Keys are stored in lower case and looked up as passed.
    std::optional<BundleVersion> Find(const QString& key) const;

private:
    QHash<QString, BundleVersion> bundles;
};

}  // namespace velmor
