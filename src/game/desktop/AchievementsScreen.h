#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/desktop/SystemScreen.h"

namespace Vorn {

class Image;
class Text;

/// One achievement: a medal once it is earned, and until then a lock and how far the player has come.
class AchievementBadge final : public CommonBehaviour {
public:
    static void Describe(Type<AchievementBadge>& type);

    void Show(std::int64_t needed, std::int64_t made, bool earned);

private:
    Ref<Text> _label;
    Ref<SceneObject> _earned;
    Ref<SceneObject> _locked;
    Ref<Image> _bar;
};

/// The local player's achievements: a badge below it for each, in order.
class AchievementsScreen final : public SystemScreen {
public:
    /// `progress` is in per cent, by id.
    void Show(const std::map<std::string, double>& progress, std::int64_t bestScore);
};

}  // namespace Vorn
