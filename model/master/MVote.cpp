/*
 * Loads the vote candidates and groups them by category for display. The grouping is one pass that
 * compares each row only with the last group and its last vote, so it relies on the order of the
 * rows.
 */
#include "model/master/MVote.h"

#include "framework/text/Localize.h"
#include "model/master/CsvLoader.h"

namespace velmor {

void MVote::LoadFromTsv(const QString& path) {
    CsvLoader::LoadTable<MVote>(CsvLoader::LoadTsv(path, 0), [](MVote& row, const TsvRow& line) {
        row.id = line.Int(0);
        row.category_id = line.Int(1);
        row.category_name = line.Text(2);
        row.name = line.Text(3);
        // Columns 4 to 6 are kept only as parts of this finished text.
        row.description = LocalizeFormat("vote_detail_text", line.Text(4), line.Text(5), line.Text(6));
    });
}

QString MVote::ImageName(int candidateId) {
    // Pads to two digits: 7 gives "07".
    return Format("{0:D2}", candidateId);
}

std::vector<CategoryFilter> MVote::CategoryFilterVotes() {
    std::vector<CategoryFilter> categories;
    for (const MVote& row : GetAll()) {
        // A change of category opens a new group, so categories 1, 1, 2 give two groups. Rows of
        // one category must be adjacent to share one.
        if (categories.empty() || categories.back().category_id != row.category_id)
            categories.push_back({row.category_id, row.category_name});
        auto& votes = categories.back().votes;
        // A row that repeats the id of the one just added is skipped.
        if (votes.empty() || votes.back().id != row.id) votes.push_back(row);
    }
    if (categories.empty()) categories.emplace_back();
    return categories;
}

}  // namespace velmor
