#include "framework/loaders/BundleCache.h"

#include "framework/storage/Hash.h"
#include "platform/core/Log.h"
#include "platform/device/Files.h"
#include "platform/device/Folders.h"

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
    const auto archive = Files::Read(FileOf(version));
    return archive ? AssetBundle::Open(*archive) : nullptr;
}

void Write(const BundleVersion& version, const QByteArray& archive) {
    if (!Files::RemoveFolder(FolderOf(version))) Log::Warning("Clear Old Caches Failed");
    Files::Write(FileOf(version), archive, Files::Durability::Cached);
}

void Clear() {
    Files::RemoveFolder(Root());
}

}  // namespace velmor::BundleCache
