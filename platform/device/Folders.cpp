/*
 * Works out where data, cache and pictures belong on each call from one app-wide set of chosen
 * paths, so a later Set changes what the next call returns but not the strings already handed out.
 */
#include "platform/device/Folders.h"

#include <QDir>
#include <QStandardPaths>

#include "platform/core/AppWide.h"

namespace velmor::Folders {
namespace {

struct Chosen {
    QString data;
    QString cache;
    QString pictures;
};

// cleanPath drops a trailing slash, so callers can append one and a name.
QString Resolve(const QString& chosen, QStandardPaths::StandardLocation standard) {
    return QDir::cleanPath(chosen.isEmpty() ? QStandardPaths::writableLocation(standard) : chosen);
}

}  // namespace

QString Data() {
    return Resolve(AppWide<Chosen>().data, QStandardPaths::AppDataLocation);
}

QString Cache() {
    return Resolve(AppWide<Chosen>().cache, QStandardPaths::CacheLocation);
}

QString Pictures() {
    return Resolve(AppWide<Chosen>().pictures, QStandardPaths::PicturesLocation);
}

void Set(const QString& data, const QString& cache, const QString& pictures) {
    AppWide<Chosen>() = {data, cache, pictures};
}

}  // namespace velmor::Folders
