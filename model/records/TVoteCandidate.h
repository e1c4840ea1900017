#pragma once

#include "model/store/DatabaseModel.h"

namespace velmor {

/// The votes cast for one candidate so far.
struct TVoteCandidate : DatabaseModel<TVoteCandidate> {
    int candidate_id = 0;
    int number = 0;

    VELMOR_FIELDS(id, candidate_id, number)

    static std::optional<TVoteCandidate> FindByCandidateId(int candidateId) {
        return FindBy(&TVoteCandidate::candidate_id, candidateId);
    }
};

}  // namespace velmor
