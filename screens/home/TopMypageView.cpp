/*
 * Passes the card's tap on to the page's controller, which loads the scene.
 */
#include "screens/home/TopMypageView.h"

#include "screens/home/TopController.h"

namespace velmor {

void TopMypageView::MyPageButtonHandler() {
    TopController::Instance().MyPageButtonHandler();
}

}  // namespace velmor
