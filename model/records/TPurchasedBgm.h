#pragma once

#include "model/store/DatabaseModel.h"

namespace velmor {

/// A track that the player has bought; `id` is that of its `MBgm`.
struct TPurchasedBgm : DatabaseModel<TPurchasedBgm> {
    VELMOR_FIELDS(id)

    /// Whether the track is bought or one that everybody has.
    static bool haveBgm(quint64 bgmId);
};

}  // namespace velmor
