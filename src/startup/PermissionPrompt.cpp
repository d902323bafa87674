/*
 * Holds a coroutine until the storage permission is granted, with message boxes around each
 * request. The boxes and the platform answer through callbacks, so each step shares a small flag
 * or value with its callback and looks at it once a frame.
 */
#include "startup/PermissionPrompt.h"

#include <optional>

#include "data/tables/lookups/LanguageUtility.h"
#include "engine/scene/World.h"
#include "framework/ui/message/MessageBoxUtility.h"
#include "framework/ui/overlay/CommonNative.h"
#include "framework/util/WaitSecond.h"
#include "platform/services/StoragePermission.h"

namespace Vorn::PermissionPrompt {
namespace {

Task Tell(std::string_view key) {
    // Shared, because the callbacks keep their own copy and may outlive this coroutine's frame.
    const auto answered = std::make_shared<bool>(false);
    const Action end = [answered] { *answered = true; };
    MessageBoxUtility::MessageBoxConfirm(LanguageUtility::GetDescription(key), end, end);
    while (!*answered) co_await EndOfFrame();
}

Task OfferSettings() {
    const auto answered = std::make_shared<bool>(false);
    const Action quit = [answered] {
        *answered = true;
        World::Instance().Quit();
    };
    // Going to the settings also ends the game, so both choices set the flag and quit.
    const Action openSettings = [quit] {
        CommonNative::ApplicationDetailPop();
        quit();
    };
    MessageBoxUtility::MessageBoxConfirmQuit(LanguageUtility::GetDescription("TITLE_PEERMISSION_NOTASK"), openSettings,
                                             quit, openSettings);
    while (!*answered) co_await EndOfFrame();
    // Keeps AskUntilGranted from going round its loop at once while the quit is under way.
    co_await WaitSecond::Get(0.5F);
}

}  // namespace

Task AskUntilGranted() {
    StoragePermission& permission = StoragePermission::Instance();
    if (permission.IsGranted()) co_return;
    co_await Tell("TITLE_PEERMISSION_DES");

    while (!permission.IsGranted()) {
        // Made anew in each round, so that an earlier answer cannot count for this request.
        const auto answer = std::make_shared<std::optional<PermissionAnswer>>();
        permission.Request([answer](PermissionAnswer given) { *answer = given; });
        while (!answer->has_value()) co_await EndOfFrame();

        if (*answer == PermissionAnswer::Granted) co_return;
        if (*answer == PermissionAnswer::Denied) co_await Tell("TITLE_PEERMISSION_DENY");
        if (*answer == PermissionAnswer::DeniedForGood) co_await OfferSettings();
    }
}

}  // namespace Vorn::PermissionPrompt
