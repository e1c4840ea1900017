#include "framework/loaders/BundleCache.h"

#include "framework/storage/Hash.h"
#include "platform/core/Log.h"
#include "platform/device/Files.h"
#include "platform/device/Folders.h"
#include "platform/device/MappedFile.h"

namespace velmor::BundleCache {
namespace {

QString Root() {
    return Folders::Cache() + "/__AssetBundles";
}

QString FolderOf(const BundleVersion& version) {
    return Root() + '/' + Hash::Generate(version.path);
}

QString FileOf(const BundleVersion& version) {
    return FolderOf(version) + '/' + Hash::Generate(version.hash);
}

}  // namespace

std::shared_ptr<const AssetBundle> Read(const BundleVersion& version) {
    // Mapped rather than read: the bundle unpacks only the files that are found, and the archive of a sound bundle is
    // large. A damaged file drops the copy on the disk, so that the next load downloads the bundle again.
    auto archive = MappedFile::Open(FileOf(version));
    if (!archive) return nullptr;
    auto mapping = std::make_shared<const MappedFile>(std::move(*archive));
    const QByteArrayView bytes = mapping->Bytes();
    return AssetBundle::Open(bytes, std::move(mapping), [file = FileOf(version)] { Files::Remove(file); });
}

void Write(const BundleVersion& version, const QByteArray& archive) {
    if (!Files::RemoveFolder(FolderOf(version))) Log::Warning("Clear Old Caches Failed");
    Files::Write(FileOf(version), archive, Files::Durability::Cached);
}

void Clear() {
    Files::RemoveFolder(Root());
}

}  // namespace velmor::BundleCache
