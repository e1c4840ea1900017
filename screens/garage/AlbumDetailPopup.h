#pragma once

#include "framework/loaders/RemoteImage.h"
#include "framework/popup/PopupBase.h"
#include "model/records/TAlbum.h"
#include "model/records/TRank.h"
#include "model/records/TTamvaleStoreRank.h"
#include "platform/engine/widgets/Text.h"
#include "server/records/Player.h"

namespace velmor {

/// A car's picture with its model, name and date. It stands among a page's `overlays` and is reused; it may be shown
/// before or after it is initialised.
///
///     albumPopup->Show();
///     albumPopup->Initialize(row, {this, [this, row] { ShowFullScreenImage(row); }});
class AlbumDetailPopup : public PopupBase<AlbumDetailPopup> {
public:
    /// What the buttons do. Apart from full screen, a button without an action is left out.
    struct Actions {
        Callback<> fullScreen;
        Callback<> save;
        Callback<> share;
        Callback<> setGarageImage;
    };

    void Initialize(const TAlbum& album, Actions albumActions);
    void Initialize(const TRank& rank, Callback<> onFullScreen);
    /// Adds the tournament's three results, each ranked among `numberOfPeople`.
    void Initialize(const TTamvaleStoreRank& rank, int numberOfPeople, Callback<> onFullScreen);
    void Initialize(const Player& player, Callback<> onFullScreen);

private:
    template <class Record>
    void Draw(const Record& record, const QString& name, Actions newActions);
    void DrawRankEntry(const RankEntry& rank, Callback<> onFullScreen);

    RemoteImage image{this, "image"};
    RemoteImage logoImage{this, "logoImage"};
    Text modelName{this, "modelName"};
    Text carName{this, "titleField"};
    Text playTime{this, "playTime"};

    Widget tournament{this, "tournament"};
    Text distance{this, "distance"};
    Text challenge{this, "challenge"};
    Text update{this, "updates"};

    void FullScreenButtonHandler() { actions.fullScreen(); }
    void SaveImageButtonHandler() { actions.save(); }
    void ShareButtonHandler() { actions.share(); }
    void SetGarageButtonHander() { actions.setGarageImage(); }

    Button fullScreenButton{this, "fullScreenButton", &AlbumDetailPopup::FullScreenButtonHandler};
    Button saveButton{this, "saveButton", &AlbumDetailPopup::SaveImageButtonHandler};
    Button shareButton{this, "shareButton", &AlbumDetailPopup::ShareButtonHandler};
    Button setGarageButton{this, "setGarageButton", &AlbumDetailPopup::SetGarageButtonHander};
    Actions actions;
};

}  // namespace velmor
