/*
 * Groups the drawings below "bundles" by folder into bundles whose assets are rendered on request.
 */
#include "standin/art/Bundles.h"

#include "standin/art/Drawings.h"

namespace standin::art {

std::vector<Bundle> ListBundles() {
    std::vector<Bundle> bundles;
    // A file is "bundles/<folder>/<bundle>/<name>.svg", and the app asks for it as "<folder>/<name>".
    for (const QString& file : ListArtwork("bundles")) {
        const QString path = file.section('/', 1, -2);
        const QString name = file.section('/', -1).section('.', 0, -2);
        // The list is sorted, so files of one folder follow each other and comparing with the last
        // bundle is enough. "bundles/a/b/C.svg" gives the path "a/b", the key "a/c" and the asset
        // "C.png".
        if (bundles.empty() || bundles.back().path != path) bundles.push_back({path, {path}, {}});

        Bundle& bundle = bundles.back();
        bundle.keys << path.section('/', 0, -2) + '/' + name.toLower();
        bundle.assets.push_back({name.endsWith(".png") ? name : name + ".png",
                                 [file] { return EncodePng(Rasterize({ReadArtwork(file)})); }});
    }
    return bundles;
}

}  // namespace standin::art
