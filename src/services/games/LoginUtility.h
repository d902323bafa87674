#pragma once

#include <functional>
#include <string>

/// Signs the player in to the games service.
namespace Vorn::LoginUtility {

/// After a failure the player is a guest with the id "Guest", and the message says why.
using LoginCallback = std::function<void(bool isGuest, const std::string& id, const std::string& errorMessage)>;

void Init();
bool IsLogin();
/// Answers once, perhaps before returning.
void Login(LoginCallback callback);

}  // namespace Vorn::LoginUtility
