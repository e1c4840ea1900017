#pragma once

#include "framework/popup/PopupState.h"

/// The message boxes that many screens share.
namespace velmor::StandardDialogs {

/// The caller attaches what "retry" does; the other button opens the top page, or quits.
PopupState ConfirmRetryOrBackHome(const QString& message, const QString& title);
PopupState ConfirmRetryOrExit(const QString& message, const QString& title);
PopupState ShowResourceDownloadError();

/// Whether the server has named a newer version that the player has not been told about.
bool IsAppVersionUpDue();
/// The latest version is offered no more.
void UpdateVersionOfLastAppUpdateNotify();
/// Offers each newer version once; after that the state reads no at once.
PopupState ConfirmAppVersionUp();
/// Stays for as long as the screen does; its button opens the store.
RoutineHandle ConfirmForceAppVersionUp(const QString& message);

/// Asks before it opens the browser.
void ExternalBrowser(const QString& url, Callback<> yes = {}, Callback<> no = {});

/// For a message box that is the only way on. Whenever another message takes its place, `show` runs again once that
/// one has gone. Ends when an answer has closed the box.
Task<PopupState> Insist(std::function<PopupState()> show);

}  // namespace velmor::StandardDialogs
