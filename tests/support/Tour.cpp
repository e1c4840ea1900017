#include "tests/support/Tour.h"

namespace velmor {

void RunTourChapter(void (*walk)(Driver& app)) {
    const bool isJapanese = qEnvironmentVariable("VELMOR_TOUR_LANGUAGE") == "Japanese";
    const QStringList size = qEnvironmentVariable("VELMOR_TOUR_SIZE", "750x1334").split('x');
    Driver app(isJapanese ? Rig::Language::Japanese : Rig::Language::English,
               {size.front().toInt(), size.back().toInt()});
    app.pictureFolder = qEnvironmentVariable("VELMOR_TOUR_FOLDER");
    // The real browser takes seconds, which only a picture of a page is worth.
    app.devices.webView.useRealBrowser = !app.pictureFolder.isEmpty();
    walk(app);
}

}  // namespace velmor
