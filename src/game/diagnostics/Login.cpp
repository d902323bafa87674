/*
 * Signs the player in through GamesService and publishes the outcome in a SignInResult held by
 * Runtime, which the static accessors read. OnStart copies the stored settings into
 * OptionDataManager, and LoginCallback consults those options to choose between the service's id,
 * the stored id and a guest. Each of these ends in SetLoginDate, which sets completeLogin, the
 * flag that LoginComplte polls.
 */
#include "game/diagnostics/Login.h"

#include "data/OptionDataManager.h"
#include "engine/core/Signal.h"
#include "framework/extensions/TextExtensions.h"
#include "platform/StoredSettings.h"
#include "platform/services/GamesService.h"
#include "services/games/LoginUtility.h"

namespace Vorn {
namespace {

struct SignInResult {
    bool completeLogin = false;
    Login::UserData _userData;
};

bool IsStoredTrue(std::string_view key) {
    return TextExtensions::ToLower(StoredSettings::Instance().GetString(key)) == "true";
}

}  // namespace

void Login::Describe(Type<Login>& type) {
    type.Method("Signin", &Login::Signin).Method("GuestMode", &Login::GuestMode);
}

bool Login::CompleteLogin() { return Runtime::Get<SignInResult>().completeLogin; }

const Login::UserData& Login::Userdata() { return Runtime::Get<SignInResult>()._userData; }

bool Login::AuthState() { return LoginUtility::IsLogin(); }

Task Login::LoginComplte() {
    while (!CompleteLogin()) co_await EndOfFrame();
}

void Login::OnCreate() {
    Object().MakePersistent();
    LoginUtility::Init();
}

void Login::OnStart() {
    const StoredSettings& stored = StoredSettings::Instance();
    OptionDataManager& options = OptionDataManager::Instance();
    // A key that is absent leaves its option as it was. One that is present counts as true only if
    // its text reads "true" in any letter case.
    if (stored.HasKey("FirstOpen")) options.SetFirstOpen(IsStoredTrue("FirstOpen"));
    if (stored.HasKey("LoginType")) options.SetIsGuest(IsStoredTrue("LoginType"));
    if (stored.HasKey("UserId")) options.SetUserId(stored.GetString("UserId"));
}

void Login::Signin() { GamesService::Instance().SignIn(OwnedBy(this, std::bind_front(&Login::LoginCallback, this))); }

void Login::LoginCallback(bool success, const std::string& /*error*/) {
    OptionDataManager& options = OptionDataManager::Instance();
    if (success) {
        if (!options.IsGuest()) SetLoginDate(false, GamesService::Instance().UserId());
    } else if (options.FirstOpen()) {
        SetLoginDate(options.IsGuest(), options.UserId());
    } else {
        GuestMode();
    }
    // Set after every answer, good or bad, and only once the branches above have read it: with the
    // option still false a failure falls to GuestMode, with it true a failure reuses the stored
    // identity.
    options.SetFirstOpen(true);
}

void Login::SetLoginDate(bool isGuest, std::string id) {
    OptionDataManager& options = OptionDataManager::Instance();
    if (options.IsGuest() != isGuest) options.SetIsGuest(isGuest);
    if (options.UserId() != id) options.SetUserId(id);
    Runtime::Get<SignInResult>() = {true, {isGuest, std::move(id)}};
}

}  // namespace Vorn
