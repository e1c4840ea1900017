#include "platform/graphics/FontConfiguration.h"

#include <QtGlobal>

#include <fontconfig/fontconfig.h>

namespace velmor::FontConfiguration {
namespace {

/// The folders and caches are those of the machine's own configuration. Every text of the app is set in one family
/// that has the weights it uses, so no rule of substitution or synthesis is needed.
constexpr char Rules[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
    <dir>/usr/share/fonts</dir>
    <dir>/usr/local/share/fonts</dir>
    <dir prefix="xdg">fonts</dir>
    <cachedir>/var/cache/fontconfig</cachedir>
    <cachedir prefix="xdg">fontconfig</cachedir>
    <match target="pattern">
        <edit name="antialias" mode="append"><bool>true</bool></edit>
        <edit name="hintstyle" mode="append"><const>hintslight</const></edit>
        <edit name="lcdfilter" mode="append"><const>lcddefault</const></edit>
    </match>
</fontconfig>
)";

}  // namespace

void Load() {
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE")) return;
    FcConfig* config = FcConfigCreate();
    if (!config) return;
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(Rules), FcTrue) &&
        FcConfigBuildFonts(config))
        FcConfigSetCurrent(config);
    // The current configuration holds a reference of its own.
    FcConfigDestroy(config);
}

}  // namespace velmor::FontConfiguration
