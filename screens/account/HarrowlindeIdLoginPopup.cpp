/*
 * Fetches a registration token from the server and opens the sign-up or login web page with it.
 * Both buttons share this routine, and neither page opens without a token.
 */
#include "screens/account/HarrowlindeIdLoginPopup.h"

#include "screens/shell/ResponseChecks.h"
#include "screens/shell/VelmorSceneLoader.h"
#include "server/Api.h"
#include "server/commands/GetHlidRegistrationTokenApi.h"

namespace velmor {

Routine HarrowlindeIdLoginPopup::LoadHlIdWebScene(bool isSignUp) {
    const auto response = co_await Api::CallWithLoading(GetHlidRegistrationTokenApi{});
    // A successful response may still carry an empty token; that ends the routine without a
    // message.
    if (!ValidateApiResponse(response) || response.data.token.isEmpty()) co_return;

    if (isSignUp)
        VelmorSceneLoader::LoadHarrowlindeIdSignupWebScene(response.data.token);
    else
        VelmorSceneLoader::LoadHarrowlindeIdLoginWebScene(response.data.token);
}

}  // namespace velmor
