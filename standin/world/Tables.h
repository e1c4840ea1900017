#pragma once

#include <vector>

#include "standin/world/State.h"

namespace standin {

/// The cells of a shipped table, row by row. Raises `std::runtime_error` when it is missing.
std::vector<QStringList> ReadCells(const QString& table, int headerLines = 0);

/// What the server needs to know of the tables that ship with the app.
struct Tables {
    struct Model {
        int maker = 0;
        int model = 0;
        int visualModel = 0;
        bool inTimeAttack = false;
    };
    struct Row {
        int id = 0;
        QString name;
    };
    struct Prefecture {
        int id = 0;
        QString name;
        int region = 0;
    };

    std::vector<Model> models;
    std::vector<Row> levels;
    std::vector<Row> courses;
    std::vector<Row> areas;
    std::vector<Row> auraMotifs;
    std::vector<Row> icons;
    std::vector<Row> tracks;
    std::vector<Row> candidates;
    std::vector<Prefecture> prefectures;
    std::vector<Prize> prizes;

    /// Read on first use. Raises `std::runtime_error` when the resources are missing.
    static const Tables& Shipped();
};

}  // namespace standin
