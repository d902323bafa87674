#pragma once

#include "engine/assets/Assets.h"
#include "framework/ui/table/TableViewCell.h"

namespace Vorn {

class Image;
class Sprite;
class Text;

/// One post at full size: who made it, the picture, its likes and its stage's tag.
class MissionDetailScrollItem final : public TableViewCell<int> {
public:
    static void Describe(Type<MissionDetailScrollItem>& type);

    /// Both leave the row as it is when there is no such post.
    void UpdateContent(const int& missionIndex) override;
    void SetLikeInfo(int missionIndex);
    void RefreshContent() override { UpdateContent(_currentMissionIndex); }

    void OnClickLikeBtn();

private:
    Ref<Image> _profileImage;
    Ref<Text> _nickNameText;
    Ref<Image> _missionThumbnailImage;
    Ref<Image> _likeImage;
    Asset<Sprite> _defaultLikeSprite;
    Asset<Sprite> _selectLikeSprite;
    Ref<Text> _likeText;
    Ref<Text> _tagText;

    int _currentMissionIndex = 0;
};

}  // namespace Vorn
