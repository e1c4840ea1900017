#include "platform/core/Resources.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QResource>

namespace velmor::Resources {

namespace {

/// Where each resource path asked for lies in the pack, or nothing when it is not there. The pack belongs to the
/// process rather than to one run of the app, and the stand-in reads it from its own thread.
struct LocatedFiles {
    QMutex lock;
    QHash<QString, QString> files;
};

LocatedFiles& Located() {
    static LocatedFiles located;
    return located;
}

QString PackPath() {
    return QCoreApplication::applicationDirPath() + "/velmor.rcc";
}

}  // namespace

bool Mount() {
    LocatedFiles& located = Located();
    const QMutexLocker locked(&located.lock);
    located.files.clear();
    return QResource::registerResource(PackPath());
}

QString CompiledLayoutsFolder(const QString& base) {
    const QFileInfo pack(PackPath());
    const QString name =
        QString::number(pack.size(), 16) + '-' + QString::number(pack.lastModified().toMSecsSinceEpoch(), 16);
    for (const QFileInfo& other : QDir(base).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (other.fileName() == name) continue;
        other.isDir() ? QDir(other.filePath()).removeRecursively() : QFile::remove(other.filePath());
    }
    return base + '/' + name;
}

QString Locate(const QString& path) {
    // The pack does not change once it is mounted, and rows and revisited screens ask for the same pictures again.
    LocatedFiles& located = Located();
    const QMutexLocker locked(&located.lock);
    if (const auto known = located.files.constFind(path); known != located.files.cend()) return *known;
    QString found;
    for (const char* extension : {".svg", ".png", ".tsv", ".txt", ".json", ".wav"}) {
        QString file = ":/" + path + extension;
        if (QResource(file).isValid()) {
            found = std::move(file);
            break;
        }
    }
    located.files.insert(path, found);
    return found;
}

std::optional<QByteArray> LoadBytes(const QString& path) {
    const QString file = Locate(path);
    if (file.isEmpty()) return std::nullopt;
    return QResource(file).uncompressedData();
}

std::optional<QString> LoadText(const QString& path) {
    const auto bytes = LoadBytes(path);
    if (!bytes) return std::nullopt;
    return QString::fromUtf8(*bytes);
}

QStringList List(const QString& folder) {
    QStringList paths;
    for (const auto& file : QDir(":/" + folder).entryInfoList(QDir::Files, QDir::Name))
        paths << QDir::cleanPath(folder + '/' + file.completeBaseName());
    return paths;
}

}  // namespace velmor::Resources
