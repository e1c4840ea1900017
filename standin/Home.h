#pragma once

#include <QDir>
#include <QLockFile>

#include "standin/Server.h"

namespace standin {

/// The folder in which a stand-in lives between runs: its seed and port, its world, and the app's settings. One
/// stand-in uses it at a time. Every failure raises `std::runtime_error`.
class Home {
public:
    /// Makes the folder and a fresh seed on first use.
    explicit Home(const QString& path);

    /// The options of the server that lives here, but for its language.
    ServerOptions Options() const;

    /// Remembers the server's port, since the app stores whole picture addresses, and writes the settings file. The
    /// app's own files go below `profile`. The position, camera picture and gallery of an earlier file are kept.
    void Publish(const Server& server, const QString& profile) const;
    QString SettingsFile() const { return folder.filePath("settings.json"); }

private:
    void SaveIdentity(int port) const;

    const QDir folder;
    QLockFile lock;
    QByteArray seed;
    int lastPort = 0;
};

}  // namespace standin
