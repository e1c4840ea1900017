#pragma once

#include "platform/engine/widgets/Button.h"

namespace velmor {

/// The card of the top page that opens the player's own page.
class TopMypageView : public Component {
    void MyPageButtonHandler();

    Button button{this, "myPageButton", &TopMypageView::MyPageButtonHandler};
};

}  // namespace velmor
