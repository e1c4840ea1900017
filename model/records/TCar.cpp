/*
 * Decides which shop items suit a car and in which grade, from its wins, shield, state and tuning.
 */
#include "model/records/TCar.h"

namespace velmor {

bool TCar::CanBuyItem(InAppItemType itemType) const {
    switch (itemType) {
        // A shield needs a current run of wins and a loss cancel needs a run that has ended, so a
        // car never qualifies for both.
        case InAppItemType::LoseShield: return !is_defeated_shield && consecutive_wins != 0;
        case InAppItemType::LoseCancel: return IsStopingWins();
        case InAppItemType::Fulltune: return IsTargetCarForFulltuning();
        default: return false;
    }
}

QString TCar::LoseCancelGrade() const {
    // 20 lost wins give "a", 21 give "b" and 51 give "c".
    if (previous_consecutive_wins <= 20) return "a";
    return previous_consecutive_wins <= 50 ? "b" : "c";
}

QString TCar::FulltuneGrade() const {
    // The grades run against the tuning: power 16 and handling 10 make 26 points, so "b", while a
    // less tuned car gets "c".
    if (TuningPoint() <= 20) return "c";
    return TuningPoint() <= 30 ? "b" : "a";
}

}  // namespace velmor
