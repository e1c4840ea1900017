#pragma once

#include "framework/popup/PopupBase.h"
#include "platform/engine/Child.h"
#include "screens/friends/FriendItemView.h"

namespace velmor {

/// Shows whose code the reader has found, and adds that player as a friend.
class ConfirmAddFriendPopup : public PopupBase<ConfirmAddFriendPopup> {
public:
    void Initialize(const TFriend& player, const QString& code);

private:
    Routine AddButtonHandler();
    void CloseButtonHandler();

    Child<FriendItemView> metter{this, "metter"};
    Button cancelButton{this, "leftButton", &ConfirmAddFriendPopup::CloseButtonHandler};
    Button addButton{this, "rightButton", &ConfirmAddFriendPopup::AddButtonHandler};
    QString qrCode;
};

}  // namespace velmor
