#pragma once

#include <QString>

/// Where the app keeps things on this device. Paths have no trailing slash, and the folders need not exist yet.
namespace velmor::Folders {

/// What must survive: the player's state, the tables, the licence.
QString Data();
/// What can be downloaded again.
QString Cache();
/// The device's gallery.
QString Pictures();

/// Replaces the desktop's standard places for the rest of this run; an empty path keeps the standard one.
void Set(const QString& data, const QString& cache, const QString& pictures);

}  // namespace velmor::Folders
