/*
 * Steers the game with the driver's text commands. The longer routes are made of Play calls, so
 * the first command that fails throws and ends the route.
 */
#include "bench/Player.h"

#include <stdexcept>

#include <fmt/core.h>

#include "data/OptionDataManager.h"
#include "data/saves/OffLineDataManager.h"

namespace Vorn {

void Player::Play(std::string_view command) {
    // Kept before the command runs, so that frames run during it are already journalled under its
    // name.
    _lastCommand = command;
    const Value answer = _driver.Run(command).value();
    if (const Value* error = answer.Find("error")) {
        throw std::runtime_error(fmt::format("{}: {}", command, error->AsText()));
    }
}

void Player::ReachTitle() {
    if (!OptionDataManager::Instance().IsPushAgreePopState()) {
        Play("until Agree");
        Play("tap Agree");
    }
    Play("until Start");
}

void Player::ReachMain() {
    ReachTitle();
    // These go in before Start is tapped, and the dates come from the game's own clock, not the
    // machine's.
    LocalUserInfoData& user = OffLineDataManager::Instance().UserInfo();
    user.SetNeedTurtorial(false);
    user.SetADPackageRewardDateTime(*Game().Answers().now);
    user.SetAppRecommendRewardDateTime(*Game().Answers().now);
    user.IsViewReviewPop = true;
    Play("tap Start");
    Play("until NewCharacter 120");
    Play("wait 1");
}

}  // namespace Vorn
