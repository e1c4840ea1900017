#pragma once

#include "model/store/DatabaseModel.h"

namespace velmor {

/// The titles of one car; `id` is the car's.
struct TTitleList : DatabaseModel<TTitleList> {
    QString current_title;
    OptionalList<QString> stock_titles;
    OptionalList<QString> favorite_titles;

    VELMOR_FIELDS(id, current_title, stock_titles, favorite_titles)
};

}  // namespace velmor
