#pragma once

#include <vector>

#include <QString>

namespace velmor::bench {

/// One line of the table: a figure, the floor that it is judged against, measured in the same run, and the largest
/// ratio of the two that is within budget.
struct Row {
    QString name;
    double figure = 0;
    double floor = 0;
    /// Of both the figure and the floor.
    QString unit;
    double budget = 0;

    double Ratio() const { return figure / floor; }
    bool IsOk() const { return Ratio() <= budget; }
};

/// Prints one line for each row; false when a row is over its budget.
bool PrintTable(const std::vector<Row>& rows);

}  // namespace velmor::bench
