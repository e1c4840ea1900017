/*
 * Serves the files of a zip archive by name. Open indexes the names once, in lower case, and
 * FileOf turns a requested name into a position in the archive. Unpack then returns the bytes kept
 * from an earlier call or unpacks and keeps them, with a mutex guarding the kept files and the
 * damage callback.
 */
#include "framework/loaders/AssetBundle.h"

#include "platform/core/Log.h"

namespace velmor {
namespace {

// Cuts at the last dot, so "a.b.png" gives "a.b"; a name without a dot comes back whole, because
// left() returns the entire string for -1.
QString WithoutExtension(const QString& name) {
    return name.left(name.lastIndexOf('.'));
}

}  // namespace

std::shared_ptr<const AssetBundle> AssetBundle::Open(QByteArrayView archive, std::shared_ptr<const void> owner,
                                                     std::function<void()> onDamaged) {
    auto zip = Zip::Archive::Open(archive);
    if (!zip || zip->Names().isEmpty()) return nullptr;

    auto bundle = std::make_shared<AssetBundle>();
    bundle->owner = std::move(owner);
    bundle->onDamaged = std::move(onDamaged);
    for (qsizetype file = 0; file < zip->Names().size(); ++file) {
        const QString& name = zip->Names()[file];
        // Of names that differ only in letter case, the first in the archive wins.
        bundle->files.try_emplace(name.toLower(), file);
        if (name.endsWith(".qml")) bundle->sceneNames << WithoutExtension(name.section('/', -1));
    }
    bundle->archive = std::move(zip);
    return bundle;
}

std::shared_ptr<const AssetBundle> AssetBundle::Open(const QByteArray& archive) {
    auto kept = std::make_shared<const QByteArray>(archive);
    // The view is taken before `kept` is moved from; moving the pointer leaves the bytes where
    // they are.
    const QByteArrayView bytes = *kept;
    return Open(bytes, std::move(kept));
}

// Unpacks past the store of kept files, so checking a large bundle does not hold all its contents
// in memory, and `onDamaged` is not run.
bool AssetBundle::IsWhole() const {
    for (qsizetype file = 0; file < archive->Names().size(); ++file)
        if (!archive->Unpack(file)) return false;
    return true;
}

std::optional<QByteArray> AssetBundle::Find(const QString& name) const {
    const auto file = FileOf(name);
    return file ? Unpack(*file) : std::nullopt;
}

std::optional<qsizetype> AssetBundle::FileOf(const QString& name) const {
    const QString wanted = name.toLower();
    if (const auto exact = files.find(wanted); exact != files.end()) return exact->second;
    // Without an exact match the map is walked in name order, so "icon" finds "icon.jpg" before
    // "icon.png".
    for (const auto& [fileName, file] : files)
        if (WithoutExtension(fileName) == wanted) return file;
    return std::nullopt;
}

std::optional<QByteArray> AssetBundle::Unpack(qsizetype file) const {
    {
        const std::scoped_lock lock(unpacking);
        if (const auto known = unpacked.find(file); known != unpacked.end()) return known->second;
    }
    // Done without the lock, so that one large file does not hold up other lookups. Two threads
    // may unpack the same file; try_emplace then keeps the first result for both.
    auto bytes = archive->Unpack(file);
    const std::scoped_lock lock(unpacking);
    if (bytes) return unpacked.try_emplace(file, std::move(*bytes)).first->second;
    Log::Error("The file {0} of an asset bundle is damaged", archive->Names()[file]);
    // The exchange empties the member before the call, which makes it run once. The lock is still
    // held, so the callback must not look up files in this bundle.
    if (onDamaged) std::exchange(onDamaged, {})();
    return std::nullopt;
}

QStringList AssetBundle::SceneNames() const {
    return sceneNames;
}

template <>
std::optional<Sprite> ReadAsset(const AssetBundle& bundle, const QString& name) {
    const Bitmap bitmap = Bitmap::DecodeWhenUsed(bundle.Find(name).value_or(QByteArray()));
    if (!bitmap) return std::nullopt;
    return Sprite(bitmap);
}

}  // namespace velmor
