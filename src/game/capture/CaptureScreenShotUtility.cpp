/*
 * Runs captures as coroutines that share MakeTextrue: it blocks input, whitens the screen if
 * asked, waits, draws, lets the flash fade and hands the picture on. Captures to a file continue
 * in Store, which writes the picture and its record so that both succeed or the old file stays.
 * The gallery and mission captures pass the picture to their own handlers instead. Drawing happens
 * frames after the request, so whatever a render function needs is captured by copy or held by a
 * Ref.
 */
#include "game/capture/CaptureScreenShotUtility.h"

#include <memory>

#include "data/saves/pictures/PictureBackup.h"
#include "data/saves/pictures/PictureFiles.h"
#include "engine/core/Screen.h"
#include "engine/image/Png.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/input/Input.h"
#include "framework/scenes/SceneBase.h"
#include "framework/ui/overlay/CaptureAlphaAniUI.h"
#include "framework/util/CommonUtility.h"
#include "framework/util/TimeUtility.h"
#include "game/capture/CameraShots.h"
#include "platform/services/Gallery.h"

namespace Vorn::CaptureScreenShotUtility {

namespace {

using Picture = std::optional<Bitmap>;
using enum UICameraType;

constexpr int SettlingFrames = 3;
constexpr const char* RenderFailure = "MakeTextrue Fail";

Task Whiten() {
    CaptureAlphaAniUI* flash = CaptureAlphaAniUI::Instance();
    if (!flash) co_return;
    // Shared with the flash's callback, so the flag stays valid even if this coroutine ends before
    // the callback runs. The loop also stops when the flash itself is gone, as nothing might set
    // the flag then.
    const auto isFull = std::make_shared<bool>(false);
    flash->CaptureAni(true, [isFull] { *isFull = true; });
    while (!*isFull && CaptureAlphaAniUI::Instance()) co_await NextFrame();
}

// The functions are taken by value because the coroutine goes on after its caller has returned.
Task MakeTextrue(bool useFlash, std::function<Picture()> render, std::function<void(Picture)> deliver) {
    // Lives until the coroutine ends, so input is still blocked while `deliver` runs.
    const InputBlock block;
    const Ref<SceneBase> scene = SceneBase::Current();
    if (useFlash) co_await Whiten();
    co_await WaitFrames(SettlingFrames);

    // If another scene became current during the wait, nothing is drawn, but `deliver` still runs
    // with an empty picture so that the caller gets its answer.
    Picture picture = scene.Get() == SceneBase::Current() ? render() : std::nullopt;
    // Looked up afresh, since the flash may have gone during the waits.
    if (CaptureAlphaAniUI* flash = CaptureAlphaAniUI::Instance()) flash->CaptureAni(false);
    deliver(std::move(picture));
}

/// The error text; nothing on success.
std::optional<std::string> Store(const Picture& picture, const std::filesystem::path& path,
                                 const SaveRecord& saveRecord) {
    if (!picture) return RenderFailure;
    PictureFiles::CreateFolders();
    // Has to come before the write, while the old file is still there. Both failing returns below
    // leave without Commit, which is what brings the old file back.
    PictureBackup backup(path);
    if (!PictureFiles::SaveScreenShotLocal(*picture, path)) return "SaveScreenShotLocal Fail";
    // The text is empty but present. CaptureToFile tests for presence, so this still counts as a
    // failure, only without a reason to show.
    if (saveRecord && !saveRecord()) return "";
    backup.Commit();
    return std::nullopt;
}

// Either callback may be empty: without `saveRecord` the written file alone decides success, and
// without `resultCallback` the outcome is dropped.
void CaptureToFile(bool useFlash, std::function<Picture()> render, std::filesystem::path path, SaveRecord saveRecord,
                   ResultCallback resultCallback) {
    CommonUtility::StartCoroutine(MakeTextrue(useFlash, std::move(render), [=](const Picture& picture) {
        const auto error = Store(picture, path, saveRecord);
        if (resultCallback) resultCallback(!error, error.value_or(""));
    }));
}

Int2 ScreenRect() { return Screen::Instance().size; }
Picture RenderRoom() { return CameraShots::Whole({DefaultCamera, ObjectCamera}, ScreenRect()); }

}  // namespace

void CaptureScreenShotLocalCharacter(int slot, ResultCallback resultCallback, bool useFlash, SaveRecord saveRecord) {
    const auto render = [] { return CameraShots::CutOut(CaptureRect); };
    CaptureToFile(useFlash, render, PictureFiles::GetCharacterPath(slot), std::move(saveRecord),
                  std::move(resultCallback));
}

void CaptureScreenShotLocalDecoration(int index, ResultCallback resultCallback, SaveRecord saveRecord) {
    CaptureToFile(true, RenderRoom, PictureFiles::GetScreenShotPath(index), std::move(saveRecord),
                  std::move(resultCallback));
}

void CaptureScreenShotLocalCustomBG(int index, ResultCallback resultCallback, SaveRecord saveRecord) {
    const auto render = [] { return CameraShots::Whole({DefaultCamera}, ScreenRect()); };
    CaptureToFile(true, render, PictureFiles::CaptureScreenShotLocalBGName(index), std::move(saveRecord),
                  std::move(resultCallback));
}

void CaptureScreenShotLocalTemp(ResultCallback resultCallback, bool useDefaultCamera, bool useObjectCamera,
                                bool useUICamera) {
    std::vector<UICameraType> cameras;
    if (useDefaultCamera) cameras.push_back(DefaultCamera);
    if (useObjectCamera) cameras.push_back(ObjectCamera);
    if (useUICamera) cameras.push_back(UICamera);
    const auto render = [cameras] { return CameraShots::Widened(cameras, CaptureChareRect); };
    CaptureToFile(true, render, PictureFiles::GetTempFilePath(), {}, std::move(resultCallback));
}

void CaptureScreenShotPicture(ResultCallback resultCallback) {
    CommonUtility::StartCoroutine(MakeTextrue(true, RenderRoom, [resultCallback](const Picture& picture) {
        if (picture) {
            SaveScreenShotPicture(*picture, GetScreenShotPictureFolder(), GetScreenShotFileNamePicture(),
                                  resultCallback);
        } else if (resultCallback) {
            resultCallback(false, RenderFailure);
        }
    }));
}

void CaptureScreenShotMission(const RectTransform* frame, PictureCallback pictureCallback) {
    // A null frame is answered at once, before this function returns and with no flash.
    // `pictureCallback` is called unchecked throughout, so it must hold a function.
    if (!frame) return pictureCallback(std::nullopt, "rectTransform is nullptr.");

    // The frame may be destroyed while the flash runs; the Ref then tests false and the capture
    // ends as a failure.
    const auto render = [frame = Ref<const RectTransform>(frame)] {
        return frame ? CameraShots::Framed({DefaultCamera, ObjectCamera}, *frame, DefaultCaptureProfileSize)
                     : std::nullopt;
    };
    CommonUtility::StartCoroutine(MakeTextrue(true, render, [pictureCallback](Picture picture) {
        const std::string error = picture ? "" : "MakeProfileTextrue Fail";
        pictureCallback(std::move(picture), error);
    }));
}

std::string GetScreenShotPictureFolder() { return "Pictures/Velvane/"; }

std::string GetScreenShotFileNamePicture() {
    // Fixed-width fields from year down to second make the names sort by time.
    return TimeUtility::GetCurrentTime().Format("yyyy-MM-dd_HH-mm-ss") + ".png";
}

void SaveScreenShotPicture(const Bitmap& picture, const std::string& folder, const std::string& fileName,
                           ResultCallback resultCallback) {
    // Lets the callback be empty on both paths, the early failure and the gallery's answer.
    const auto report = [resultCallback](bool success, const std::string& text) {
        if (resultCallback) resultCallback(success, text);
    };
    const std::string bytes = Png::Encode(picture);
    if (bytes.empty()) return report(false, "Texture is Null");
    Gallery::Instance().Save(bytes, folder, fileName, report);
}

}  // namespace Vorn::CaptureScreenShotUtility
