/*
 * Takes the user from a folder's pictures to one answer. A tile calls Choose, which finishes at
 * once or, where a square is wanted, turns to the crop page, where OnClickUse finishes. Finish
 * stores the answer before it closes the screen, because OnClosed passes on whatever is stored;
 * leaving without a choice therefore sends the untouched initial answer.
 */
#include "game/desktop/PickerScreen.h"

#include "data/tables/lookups/LanguageUtility.h"
#include "engine/image/ReadPicture.h"
#include "engine/ui/graphics/Text.h"
#include "game/desktop/CropFrame.h"
#include "game/desktop/PickerGrid.h"

namespace Vorn {
namespace {

constexpr int CropPictureSide = 1280;

}  // namespace

using Outcome = GalleryPick::Outcome;

void PickerScreen::Describe(Type<PickerScreen>& type) {
    using Self = PickerScreen;
    type.Base<SystemScreen>()
        .Field("_gridPage", &Self::_gridPage)
        .Field("_grid", &Self::_grid)
        .Field("_empty", &Self::_empty)
        .Field("_emptyFolder", &Self::_emptyFolder)
        .Field("_cropPage", &Self::_cropPage)
        .Field("_crop", &Self::_crop)
        .Method("OnClickUse", &Self::OnClickUse)
        .Method("OnBack", &Self::OnBack);
}

void PickerScreen::Show(const std::filesystem::path& folder, bool cropSquare, DesktopScreens::Chosen chosen) {
    _cropSquare = cropSquare;
    _chosen = std::move(chosen);
    const auto& pictures = _folder.emplace(folder).Pictures();
    _empty->SetActive(pictures.empty());
    _emptyFolder->SetText(folder.string());
    _grid->SetItems(pictures);
}

void PickerScreen::Choose(const std::filesystem::path& file) {
    // A file that has a preview is a picture, and need not be read again just to find that out.
    if (!_cropSquare && _folder->Preview(file).value_or(nullptr)) return Finish({Outcome::Picked, file, {}});
    // Reached when a square is wanted, or when the file has no preview or none yet.
    Bitmap picture;
    try {
        picture = ReadPicture(file);
    } catch (const DataError&) {
        return Finish({Outcome::Failed, {}, LanguageUtility::GetDescription("PICKER_UNREADABLE")});
    }
    // The decoding served only to prove that the file can be read.
    if (!_cropSquare) return Finish({Outcome::Picked, file, {}});

    _file = file;
    TurnTo(true);
    // The reduced copy is just for placing the square. The answer names the original file and
    // gives the place as a fraction, which holds at either size.
    _crop->Show(Sprite::FromBitmap(picture.Fitted(CropPictureSide)));
}

void PickerScreen::OnClickUse() {
    _cropAt = _crop->At();
    Finish({Outcome::Picked, _file, {}});
}

void PickerScreen::OnBack() { _cropPage->IsActiveSelf() ? TurnTo(false) : Close(); }

void PickerScreen::Finish(GalleryPick answer) {
    _answer = std::move(answer);
    Close();
}

void PickerScreen::OnClosed() { _chosen(_answer, _cropAt); }

void PickerScreen::TurnTo(bool cropPage) {
    _gridPage->SetActive(!cropPage);
    _cropPage->SetActive(cropPage);
}

}  // namespace Vorn
