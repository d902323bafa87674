#pragma once

#include <optional>

#include "game/desktop/SystemScreen.h"
#include "platform/desktop/services/DesktopScreens.h"
#include "platform/desktop/services/PictureFolder.h"

namespace Vorn {

class CropFrame;
class PickerGrid;
class Text;

/// The desktop's gallery picker: a grid of the user's pictures and, where a square is wanted, a second page on which
/// she places it.
class PickerScreen final : public SystemScreen {
public:
    static void Describe(Type<PickerScreen>& type);

    void Show(const std::filesystem::path& folder, bool cropSquare, DesktopScreens::Chosen chosen);

    PictureFolder& Folder() { return *_folder; }
    void Choose(const std::filesystem::path& file);
    void OnClickUse();
    /// From the second page to the first, and from there out.
    void OnBack() override;

private:
    void Finish(GalleryPick answer);
    void OnClosed() override;
    void TurnTo(bool cropPage);

    Ref<SceneObject> _gridPage;
    Ref<PickerGrid> _grid;
    Ref<SceneObject> _empty;
    Ref<Text> _emptyFolder;  // Where she can put pictures for it to show.
    Ref<SceneObject> _cropPage;
    Ref<CropFrame> _crop;

    std::optional<PictureFolder> _folder;
    bool _cropSquare = false;
    DesktopScreens::Chosen _chosen;
    std::filesystem::path _file;  // On the second page.
    GalleryPick _answer;
    float _cropAt = 0;
};

}  // namespace Vorn
