#pragma once

#include "game/desktop/SystemScreen.h"
#include "platform/services/ShareSheet.h"

namespace Vorn {

class Image;
class Text;

/// The desktop's share sheet: the picture, and three ways of handing its file to other programs.
class ShareScreen final : public SystemScreen {
public:
    static void Describe(Type<ShareScreen>& type);

    void Show(const SharedPicture& picture);

    void OnClickOpen();
    void OnClickShowFolder();
    void OnClickCopyPath();

private:
    /// Tells her when nothing on the desktop opens it.
    void Open(const std::filesystem::path& path);

    Ref<Text> _title;
    Ref<Text> _text;
    Ref<Image> _picture;
    Ref<Text> _copyLabel;
    std::filesystem::path _file;
};

}  // namespace Vorn
