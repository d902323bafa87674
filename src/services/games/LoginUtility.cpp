/*
 * Reshapes the games service's success-or-error answer into the guest flag, id and message that
 * callers take.
 */
#include "services/games/LoginUtility.h"

#include "platform/services/GamesService.h"

namespace Vorn::LoginUtility {

void Init() { GamesService::Instance().Activate(true); }

bool IsLogin() { return GamesService::Instance().IsSignedIn(); }

void Login(LoginCallback callback) {
    GamesService::Instance().SignIn([callback = std::move(callback)](bool success, const std::string& error) {
        if (!callback) return;
        // The flag turns round here: success means isGuest = false, and the message stays empty.
        if (success) return callback(false, GamesService::Instance().UserId(), {});
        callback(true, "Guest", error);
    });
}

}  // namespace Vorn::LoginUtility
