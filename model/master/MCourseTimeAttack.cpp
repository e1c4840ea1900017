/*
 * Loads the time-attack courses and looks up their names and icon paths by courseId, which is kept
 * apart from the row's id.
 */
#include "model/master/MCourseTimeAttack.h"

#include "model/master/CsvLoader.h"

namespace velmor {

void MCourseTimeAttack::LoadFromTsv(const QString& path) {
    CsvLoader::LoadTable<MCourseTimeAttack>(CsvLoader::LoadTsv(path, 0), [](auto& row, const TsvRow& line) {
        row.courseId = line.Int(0);
        row.courseName = line.Text(1);
        row.areaName = line.Text(2);
        row.iconFileName = line.Text(3);
    });
}

std::optional<MCourseTimeAttack> MCourseTimeAttack::FindByCourseId(int courseId) {
    return FindBy(&MCourseTimeAttack::courseId, courseId);
}

QString MCourseTimeAttack::GetCourseName(int courseId) {
    return FieldOr(FindByCourseId(courseId), &MCourseTimeAttack::courseName);
}

QString MCourseTimeAttack::GetCourseIconResourceFilePath(int courseId) {
    const auto course = FindByCourseId(courseId);
    // An unknown course gives an empty path, not the bare folder, so callers can test for it with
    // isEmpty.
    return course ? "Textures/CourseIcon/" + course->iconFileName : QString();
}

}  // namespace velmor
