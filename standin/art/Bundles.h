#pragma once

#include <functional>
#include <vector>

#include <QByteArray>
#include <QStringList>

namespace standin::art {

/// Goes into every bundle's hash. Raise it when a drawing or a song changes, so that the app drops its cached copy.
inline constexpr int artworkVersion = 1;

struct Asset {
    /// The entry's name in the bundle: "07_0001.png".
    QString name;
    /// Draws the file, on any thread.
    std::function<QByteArray()> draw;
};

struct Bundle {
    /// Below the asset server's platform folder, in lower case.
    QString path;
    /// The asset keys that the bundle answers for, in lower case.
    QStringList keys;
    std::vector<Asset> assets;
};

/// Every bundle of pictures: model logos, stamps, tickets, licence materials, vote candidates and scratch items.
/// Nothing is drawn until an asset is asked to.
std::vector<Bundle> ListBundles();

}  // namespace standin::art
