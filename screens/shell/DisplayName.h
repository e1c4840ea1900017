#pragma once

#include <QString>

/// The rules of a player's name: one to five full-width characters, counted in UTF-16 units.
namespace velmor::DisplayName {

/// As much of `name` as fits, without splitting a surrogate pair.
QString Cut(const QString& name);
/// Whether a name that has been cut may be sent; if not, the player is told why.
bool Validate(const QString& name);

}  // namespace velmor::DisplayName
