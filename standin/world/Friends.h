#pragma once

#include "standin/world/Call.h"

namespace standin {

/// The sender's friend with the id in "friend_id". Refuses the command when there is none.
Account& MyFriend(const Call& call);

bool IsFriend(const Account& account, const Account& other);
void MakeFriends(Account& one, Account& other);

/// Whether `viewer` may know where `player` last played.
bool MaySeeStore(const Account& viewer, const Account& player);

}  // namespace standin
