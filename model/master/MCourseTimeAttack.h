#pragma once

#include "model/store/DatabaseModel.h"

namespace velmor {

/// A time-attack course.
struct MCourseTimeAttack : DatabaseModel<MCourseTimeAttack> {
    int courseId = 0;
    QString courseName;
    QString areaName;
    QString iconFileName;

    VELMOR_FIELDS(id, courseId, courseName, areaName, iconFileName)

    static void LoadFromTsv(const QString& path);

    static std::optional<MCourseTimeAttack> FindByCourseId(int courseId);
    /// These are empty for an unknown course.
    static QString GetCourseName(int courseId);
    static QString GetCourseIconResourceFilePath(int courseId);
};

}  // namespace velmor
