#pragma once

namespace velmor::FontConfiguration {

/// Gives fontconfig the app's own configuration, before Qt first asks for a font: the machine's font folders and
/// their caches, without the families of the app's font package that it never draws in, and the one rendering of text
/// that the app draws with (greyscale antialiasing, slight hinting).
/// Loaded by fontconfig itself, the machine's configuration parses some forty files of rules, and then every template
/// in the folder of available ones, which only the tools that list them read; each font that Qt sets up runs all of
/// those rules again. Together that was a tenth of a returning player's launch. Where `FONTCONFIG_FILE` names a
/// configuration, or the app's cannot be loaded, fontconfig loads its own as it always would.
void Load();

/// Makes the app's one family, at the size of body text, the font of every text that names no other, once the
/// application exists. A label then sets only what differs from it: each font binding in the base of the app's texts
/// was evaluated for every text that a page made. The size is `Theme.body` of the layouts.
void UseAppFont();

}  // namespace velmor::FontConfiguration
