/*
 * Saves a picture as a file in an album folder below the pictures folder, choosing a free name
 * first because Files::Write would replace a file that has it.
 */
#include "platform/device/Gallery.h"

#include <QFileInfo>

#include "platform/core/Format.h"
#include "platform/device/Files.h"
#include "platform/device/Folders.h"

namespace velmor {
namespace {

class DesktopGallery : public Gallery {
    Result Save(const QByteArray& bytes, const QString& album, const QString& fileName) override {
        const QString folder = Folders::Pictures() + '/' + album;
        Files::RemoveDrafts(folder);
        const QFileInfo name(fileName);
        QString path = folder + '/' + name.fileName();
        // With cat.png and cat-2.png in the folder, the loop ends at cat-3.png.
        for (int number = 2; QFileInfo::exists(path); ++number)
            path = Format("{0}/{1}-{2}.{3}", folder, name.completeBaseName(), number, name.suffix());
        // Empty bytes fail before Write, so they leave no empty file.
        return !bytes.isEmpty() && Files::Write(path, bytes) ? Result::Saved : Result::Failed;
    }
};

}  // namespace

std::unique_ptr<Gallery> Gallery::MakeDesktop() {
    return std::make_unique<DesktopGallery>();
}

}  // namespace velmor
