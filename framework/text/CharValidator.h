#pragma once

#include <QString>

namespace velmor {

/// Checks names against the shipped character sets, which it reads on first use.
class CharValidator {
public:
    static constexpr const char* DefaultSetPath = "Text/ascii_jis";
    static constexpr const char* DefaultHankakuSetPath = "Text/ascii";

    /// The characters that the arcade machines can show.
    const QString& CharacterSet() const;
    /// The half-width characters.
    const QString& HankakuSet() const;

    bool IsHankaku(QChar character) const { return HankakuSet().contains(character); }
    bool IsZenkaku(QChar character) const { return !IsHankaku(character); }
    bool ContainHankaku(const QString& text) const;
    bool ContainZenkaku(const QString& text) const;
    /// Whether every character of `text` is in the `CharacterSet`.
    bool Contains(const QString& text) const;

private:
    mutable QString characterSet;
    mutable QString hankakuSet;
};

}  // namespace velmor
