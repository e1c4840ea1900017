#pragma once

#include <optional>

#include <QByteArray>
#include <QStringList>

/// What ships inside the app. A resource path has no file extension: "Tsv/levels", "Textures/Level/Rank_A".
namespace velmor::Resources {

/// Maps the resource file that lies beside the executable; false when it is missing.
bool Mount();

/// The name under which Qt opens the resource, or an empty text when there is none.
QString Locate(const QString& path);

std::optional<QByteArray> LoadBytes(const QString& path);
std::optional<QString> LoadText(const QString& path);

/// The paths of the resources directly inside a folder, sorted.
QStringList List(const QString& folder);

}  // namespace velmor::Resources
