#pragma once

#include "framework/behaviour/CommonBehaviour.h"

namespace Vorn {

class Image;
class ProfileChangePop;
class Text;

/// The head of the page: the player's picture, name and introduction, and how well known she is.
class ProfileUI final : public CommonBehaviour {
public:
    static void Describe(Type<ProfileUI>& type);

    void RefreshAll();
    void RefreshProfileImage();
    void RefreshNameAndIntroduction();
    /// The counts, and the celebrity's badge once she has been told of it.
    void RefreshMissionInfo();

    void OnClickProfileChangeBtn();

private:
    Ref<ProfileChangePop> _profileChangePop;
    Ref<Image> _profileImage;
    Ref<Text> _nameText;
    Ref<Text> _introductionText;
    Ref<SceneObject> _celebrityImage;
    Ref<Text> _postCountText;
    Ref<Text> _followerText;
    Ref<Text> _followingText;
};

}  // namespace Vorn
