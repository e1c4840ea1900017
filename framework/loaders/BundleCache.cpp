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
    // Mapped rather than read: the entries are copied out, and the archive of a sound bundle is large.
    const auto archive = MappedFile::Open(FileOf(version));
    return archive ? AssetBundle::Open(archive->Bytes()) : nullptr;
}

void Write(const BundleVersion& version, const QByteArray& archive) {
    if (!Files::RemoveFolder(FolderOf(version))) Log::Warning("Clear Old Caches Failed");
    Files::Write(FileOf(version), archive, Files::Durability::Cached);
}

void Clear() {
    Files::RemoveFolder(Root());
}

}  // namespace velmor::BundleCache
