#include "platform/core/Resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QResource>

namespace velmor::Resources {

bool Mount() {
    return QResource::registerResource(QCoreApplication::applicationDirPath() + "/velmor.rcc");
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
