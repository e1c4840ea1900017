#pragma once

#include <map>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QStringList>

#include "platform/graphics/Sprite.h"

namespace velmor {

/// The named files of one download from the asset server: a zip archive, unpacked in memory.
class AssetBundle {
public:
    /// Null when `archive` is no bundle.
    static std::shared_ptr<const AssetBundle> Open(QByteArrayView archive);

    /// The file of that name in any letter case. The name may leave out the extension.
    std::optional<QByteArray> Find(const QString& name) const;
    /// The names of the layouts in the bundle, without their extension.
    QStringList SceneNames() const;

private:
    std::map<QString, QByteArray> files;
    QStringList sceneNames;
};

/// Takes an asset out of a bundle; none when it is missing or is no `T`. Each kind of asset specialises this.
template <class T>
std::optional<T> ReadAsset(const AssetBundle& bundle, const QString& name);

template <>
std::optional<Sprite> ReadAsset(const AssetBundle& bundle, const QString& name);

}  // namespace velmor
