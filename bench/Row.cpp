/*
 * Turns measured rows into an aligned table on standard output and folds their verdicts into one
 * result, true when there are none.
 */
#include "bench/Row.h"

#include <cstdio>

namespace velmor::bench {

bool PrintTable(const std::vector<Row>& rows) {
    bool isOk = true;
    std::printf("%-50s %14s %14s %8s %8s\n", "row", "figure", "floor", "ratio", "budget");
    for (const Row& row : rows) {
        const QString figure = QString::asprintf("%.2f %s", row.figure, qUtf8Printable(row.unit));
        const QString floor = QString::asprintf("%.2f %s", row.floor, qUtf8Printable(row.unit));
        std::printf("%-50s %14s %14s %8.3f %8.3f  %s\n", qUtf8Printable(row.name), qUtf8Printable(figure),
                    qUtf8Printable(floor), row.Ratio(), row.budget, row.IsOk() ? "ok" : "over");
        // A figure of 12 on a floor of 10 gives 1.2; against a budget of 1.05 that settles the
        // result as false.
        isOk = isOk && row.IsOk();
    }
    std::fflush(stdout);
    return isOk;
}

}  // namespace velmor::bench
