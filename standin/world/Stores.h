#pragma once

#include "standin/world/Call.h"

namespace standin {

/// An arcade. The first few lie around the home position; the others only appear in rankings.
struct Store {
    int number = 0;
    QString id;
    Words name;
    int prefecture = 0;
};

/// Stores are numbered from 1 to this.
inline constexpr int storeCount = 64;

/// A blank store for a number that has none.
Store StoreNumbered(int number);
/// The store with the id in "store_id". Refuses the command when there is none.
Store RequestedStore(const Call& call);

}  // namespace standin
