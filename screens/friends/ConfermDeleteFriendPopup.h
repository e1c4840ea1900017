#pragma once

#include "framework/popup/PopupBase.h"
#include "platform/engine/Child.h"
#include "screens/friends/FriendItemView.h"

namespace velmor {

/// Asks before it ends a friendship, and then goes one screen back.
class ConfermDeleteFriendPopup : public PopupBase<ConfermDeleteFriendPopup> {
public:
    void Initialize(const TFriend& player);

private:
    Routine DeleteButtonHandler();

    Child<FriendItemView> metter{this, "metter"};
    Button cancelButton{this, "cancelButton", &ConfermDeleteFriendPopup::Close};
    Button deleteButton{this, "deleteButton", &ConfermDeleteFriendPopup::DeleteButtonHandler};
    TFriend shown;
};

}  // namespace velmor
