/*
 * Maps the visibility of the play data to its label.
 */
#include "model/records/TUserStatus.h"

namespace velmor {

QString TUserStatus::PlayVisibilityString(PlayVisibilityType type) {
    switch (type) {
        case PlayVisibilityType::Private: return "非公開中";
        case PlayVisibilityType::FriendOnly: return "フレンド限定公開中";
        case PlayVisibilityType::Public: return "全体公開中";
    }
    // Reached only by a number that matches no enumerator.
    return {};
}

}  // namespace velmor
