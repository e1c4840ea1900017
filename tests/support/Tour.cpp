#include "tests/support/Tour.h"

namespace velmor {
namespace {

std::vector<TourChapter>& Chapters() {
    static std::vector<TourChapter> chapters;
    return chapters;
}

}  // namespace

TourChapter::TourChapter(const char* name, Walk walk) : name(name), walk(walk) {
    Chapters().push_back(*this);
}

const std::vector<TourChapter>& TourChapter::All() {
    return Chapters();
}

void TourChapter::Run() const {
    const bool isJapanese = qEnvironmentVariable("VELMOR_TOUR_LANGUAGE") == "Japanese";
    const QStringList size = qEnvironmentVariable("VELMOR_TOUR_SIZE", "750x1334").split('x');
    Driver app(isJapanese ? Rig::Language::Japanese : Rig::Language::English,
               {size.front().toInt(), size.back().toInt()});
    app.pictureFolder = qEnvironmentVariable("VELMOR_TOUR_FOLDER");
    walk(app);
}

}  // namespace velmor
