#include "framework/loaders/AssetBundle.h"

#include "platform/codec/Zip.h"

namespace velmor {
namespace {

QString WithoutExtension(const QString& name) {
    return name.left(name.lastIndexOf('.'));
}

}  // namespace

std::shared_ptr<const AssetBundle> AssetBundle::Open(QByteArrayView archive) {
    const auto entries = Zip::Read(archive);
    if (!entries || entries->empty()) return nullptr;

    auto bundle = std::make_shared<AssetBundle>();
    for (const Zip::Entry& entry : *entries) {
        bundle->files.try_emplace(entry.name.toLower(), entry.bytes);
        if (entry.name.endsWith(".qml")) bundle->sceneNames << WithoutExtension(entry.name.section('/', -1));
    }
    return bundle;
}

std::optional<QByteArray> AssetBundle::Find(const QString& name) const {
    const QString wanted = name.toLower();
    if (const auto exact = files.find(wanted); exact != files.end()) return exact->second;
    for (const auto& [fileName, bytes] : files)
        if (WithoutExtension(fileName) == wanted) return bytes;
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
