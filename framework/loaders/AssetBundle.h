#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include <QByteArray>
#include <QStringList>

#include "platform/codec/Zip.h"
#include "platform/graphics/Sprite.h"

namespace velmor {

/// The named files of one download from the asset server: a zip archive, read where it lies. A file is unpacked and
/// checked when it is first found, and kept from then on, so a screen that shows a few pictures of a large bundle
/// unpacks those alone.
class AssetBundle {
public:
    /// Null when `archive` is no bundle. `owner` keeps the bytes of `archive` for as long as the bundle lives;
    /// `onDamaged` runs when a file turns out damaged as it is found.
    static std::shared_ptr<const AssetBundle> Open(QByteArrayView archive, std::shared_ptr<const void> owner,
                                                   std::function<void()> onDamaged = {});
    /// The same over bytes that the bundle keeps a reference to.
    static std::shared_ptr<const AssetBundle> Open(const QByteArray& archive);

    /// Whether every file unpacks and matches its checksum: asked of a bundle before it is kept on the disk.
    bool IsWhole() const;
    /// The file of that name in any letter case. The name may leave out the extension. None, with the error logged,
    /// when the file is damaged.
    std::optional<QByteArray> Find(const QString& name) const;
    /// Whether a file of that name is there, damaged or not.
    bool Contains(const QString& name) const { return FileOf(name).has_value(); }
    /// The names of the layouts in the bundle, without their extension.
    QStringList SceneNames() const;

private:
    std::optional<qsizetype> FileOf(const QString& name) const;
    std::optional<QByteArray> Unpack(qsizetype file) const;

    std::shared_ptr<const void> owner;
    std::unique_ptr<const Zip::Archive> archive;
    /// Runs once, at the first damaged file.
    mutable std::function<void()> onDamaged;
    /// Each file's place in the archive, by its name in lower case.
    std::map<QString, qsizetype> files;
    QStringList sceneNames;
    mutable std::mutex unpacking;
    mutable std::map<qsizetype, QByteArray> unpacked;
};

/// Takes an asset out of a bundle; none when it is missing or is no `T`. Each kind of asset specialises this.
template <class T>
std::optional<T> ReadAsset(const AssetBundle& bundle, const QString& name);

template <>
std::optional<Sprite> ReadAsset(const AssetBundle& bundle, const QString& name);

}  // namespace velmor
