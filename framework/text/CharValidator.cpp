/*
 * Answers questions about characters by searching two strings that are loaded from resources when
 * first asked for and then kept in the object. The checks reach them through the accessors, so no
 * separate loading call has to come first.
 */
#include "framework/text/CharValidator.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace velmor {
namespace {

// An empty `set` means not loaded yet, so a missing resource is looked up and logged again on the
// next call.
const QString& LoadOnce(QString& set, const char* path) {
    // The files are wrapped into lines for their readers' sake.
    if (set.isEmpty()) set = Resources::LoadText(path).value_or(QString()).remove('\r').remove('\n');
    if (set.isEmpty()) Log::Defect("The character set {0} is missing", path);
    return set;
}

}  // namespace

const QString& CharValidator::CharacterSet() const {
    return LoadOnce(characterSet, DefaultSetPath);
}

const QString& CharValidator::HankakuSet() const {
    return LoadOnce(hankakuSet, DefaultHankakuSetPath);
}

bool CharValidator::ContainHankaku(const QString& text) const {
    return std::ranges::any_of(text, [this](QChar character) { return IsHankaku(character); });
}

bool CharValidator::ContainZenkaku(const QString& text) const {
    return std::ranges::any_of(text, [this](QChar character) { return IsZenkaku(character); });
}

// An empty text passes.
bool CharValidator::Contains(const QString& text) const {
    return std::ranges::all_of(text, [this](QChar character) { return CharacterSet().contains(character); });
}

}  // namespace velmor
