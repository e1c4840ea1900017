/*
 * Shortens a player's name and checks that it is neither empty nor contains half-width characters.
 * Validate does not look at the length, so Cut has to come first.
 */
#include "screens/shell/DisplayName.h"

#include "framework/popup/TextPopup.h"
#include "framework/text/CharValidator.h"
#include "framework/text/Localize.h"
#include "framework/text/StringExtension.h"

namespace velmor::DisplayName {

QString Cut(const QString& name) {
    constexpr qsizetype MaxLength = 5;
    return CutToLength(name, MaxLength);
}

bool Validate(const QString& name) {
    if (!name.isEmpty() && !CharValidator().ContainHankaku(name)) return true;
    // An empty name gets its own message, before any talk of character width.
    TextPopup::Alert(Localize(name.isEmpty() ? "character_has_not_entered" : "please_enter_all_in_fullwidth"));
    return false;
}

}  // namespace velmor::DisplayName
