#pragma once

#include "model/store/DatabaseModel.h"

namespace velmor {

struct CategoryFilter;

/// A candidate of the popularity vote.
struct MVote : DatabaseModel<MVote> {
    int category_id = 0;
    QString category_name;
    QString name;
    /// In the language that was current when the table was loaded.
    QString description;

    VELMOR_FIELDS(id, category_id, category_name, name, description)

    static void LoadFromTsv(const QString& path);

    /// The candidates by category. Without any there is one empty group, category -1.
    static std::vector<CategoryFilter> CategoryFilterVotes();
    /// The name of a candidate's picture in its bundle.
    static QString ImageName(int candidateId);
};

/// One category of vote candidates.
struct CategoryFilter {
    int category_id = -1;
    QString category_name;
    std::vector<MVote> votes;
};

}  // namespace velmor
