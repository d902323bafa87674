/*
 * Keeps the path of the shared picture and offers it to the desktop as a file to open, a folder to
 * show or text to copy. None of the three closes the screen, so she can try one after another.
 */
#include "game/desktop/ShareScreen.h"

#include "data/tables/lookups/LanguageUtility.h"
#include "engine/render/sprite/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "platform/desktop/Desktop.h"

namespace Vorn {

void ShareScreen::Describe(Type<ShareScreen>& type) {
    using Self = ShareScreen;
    type.Base<SystemScreen>()
        .Field("_title", &Self::_title)
        .Field("_text", &Self::_text)
        .Field("_picture", &Self::_picture)
        .Field("_copyLabel", &Self::_copyLabel)
        .Method("OnClickOpen", &Self::OnClickOpen)
        .Method("OnClickShowFolder", &Self::OnClickShowFolder)
        .Method("OnClickCopyPath", &Self::OnClickCopyPath);
}

void ShareScreen::Show(const SharedPicture& picture) {
    _file = picture.file;
    _title->SetText(picture.title);
    _text->SetText(picture.text);
    _picture->SetSprite(Sprite::FromFile(_file));
}

void ShareScreen::OnClickOpen() { Open(_file); }

// Opens the containing folder without pointing out the file in it.
void ShareScreen::OnClickShowFolder() { Open(_file.parent_path()); }

void ShareScreen::Open(const std::filesystem::path& path) {
    // In place of the words to share, which she can still copy, since nothing else takes the picture anywhere now.
    if (!Desktop::OpenPath(path)) _text->SetText(LanguageUtility::GetDescription("SHARE_CANNOT_OPEN"));
}

void ShareScreen::OnClickCopyPath() {
    // The label changes only when the copy succeeded, and nothing here sets it back afterwards.
    if (Desktop::CopyText(_file.string())) _copyLabel->SetText(LanguageUtility::GetDescription("SHARE_COPIED"));
}

}  // namespace Vorn
