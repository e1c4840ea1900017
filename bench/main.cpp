// Measures the app's speed and memory against floors taken in the same run, prints one row for each figure and fails
// when a row is over its budget. scripts/bench builds and runs it.

#include <gmock/gmock.h>

#include "bench/AnswerRows.h"
#include "bench/ProcessRows.h"
#include "bench/SceneRows.h"
#include "tests/support/TestProcess.h"

int main(int argc, char** argv) try {
    using namespace velmor::bench;

    testing::InitGoogleMock(&argc, argv);
    const velmor::TestProcess process(argc, argv);

    std::vector<Row> rows = ProcessRows();
    for (auto more : {&SceneRows, &AnswerRows})
        for (Row& row : more()) rows.push_back(std::move(row));
    return PrintTable(rows) ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "velmor-bench: %s\n", error.what());
    return 2;
}
