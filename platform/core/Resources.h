#pragma once

#include <optional>

#include <QByteArray>
#include <QStringList>

/// What ships inside the app. A resource path has no file extension: "Tsv/levels", "Textures/Level/Rank_A".
namespace velmor::Resources {

/// Maps the resource file that lies beside the executable; false when it is missing.
bool Mount();

/// Where the QML engine keeps the layouts it compiled from this resource file: a folder of `base` named for the file's
/// size and time, whose siblings, left by other builds, are removed. Qt trusts a compiled layout as long as its
/// own text is unchanged, even when a layout that it builds on has changed since, so the compiled layouts of one build
/// must never meet another's.
QString CompiledLayoutsFolder(const QString& base);

/// The name under which Qt opens the resource, or an empty text when there is none.
QString Locate(const QString& path);

std::optional<QByteArray> LoadBytes(const QString& path);
std::optional<QString> LoadText(const QString& path);

/// The paths of the resources directly inside a folder, sorted.
QStringList List(const QString& folder);

}  // namespace velmor::Resources
