#include "platform/graphics/FontConfiguration.h"

#include <QFont>
#include <QGuiApplication>
#include <QtGlobal>

#include <fontconfig/fontconfig.h>

namespace velmor::FontConfiguration {
namespace {

/// It lacks the full-width Latin letters that names are typed in; those come from VL Gothic as the fallback.
constexpr char Family[] = "M PLUS 1";
/// `Theme.body`, which a test holds the two to.
constexpr int BodyPixelSize = 28;

/// The folders and caches are those of the machine's own configuration. Every text of the app is set in one family
/// that has the weights it uses, so no rule of substitution or synthesis is needed. Of the package that holds that
/// family, only its own files are listed: the package's other families (the second design, the code faces) cover no
/// character that it lacks, so no text is ever drawn in them, and Qt sets up every font listed when it first asks for
/// one, and matches each font that it loads against all of them.
constexpr char Rules[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
    <dir>/usr/share/fonts</dir>
    <dir>/usr/local/share/fonts</dir>
    <dir prefix="xdg">fonts</dir>
    <cachedir>/var/cache/fontconfig</cachedir>
    <cachedir prefix="xdg">fontconfig</cachedir>
    <selectfont>
        <rejectfont>
            <glob>*/mplus/*</glob>
        </rejectfont>
        <acceptfont>
            <glob>*/mplus/Mplus1-*</glob>
        </acceptfont>
    </selectfont>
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

void UseAppFont() {
    QFont font(Family);
    font.setPixelSize(BodyPixelSize);
    QGuiApplication::setFont(font);
}

}  // namespace velmor::FontConfiguration
