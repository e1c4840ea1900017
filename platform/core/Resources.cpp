#include "platform/core/Resources.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>

namespace velmor::Resources {

namespace {

QString PackPath() {
    return QCoreApplication::applicationDirPath() + "/velmor.rcc";
}

}  // namespace

bool Mount() {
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
    for (const char* extension : {".svg", ".png", ".tsv", ".txt", ".json", ".wav"}) {
        QString file = ":/" + path + extension;
        if (QResource(file).isValid()) return file;
    }
    return {};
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
