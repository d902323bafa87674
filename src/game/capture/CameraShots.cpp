/*
 * Draws chosen cameras into bitmaps through one shared path, Whole, which looks the cameras up and
 * captures them. Widened and CutOut change canvas settings around that call and set them again
 * afterwards; they count on Whole turning a std::exception into an empty result. Framed enlarges
 * the whole screen and cuts out the part under a rectangle.
 */
#include "game/capture/CameraShots.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/ScreenPoints.h"
#include "framework/ui/screen/CameraManager.h"
#include "framework/ui/screen/CanvaseDataUtility.h"

namespace Vorn::CameraShots {

namespace {

constexpr int LongestTargetSide = 4096;

}  // namespace

std::optional<Bitmap> Whole(const std::vector<UICameraType>& cameras, Int2 size) {
    const CameraManager* manager = CameraManager::Instance();
    if (!manager) return std::nullopt;

    std::vector<Camera*> chosen;
    // The order of the list is kept, as it is the drawing order.
    for (const UICameraType type : cameras) chosen.push_back(manager->GetCamera(type));
    try {
        return Rendering::Capture(chosen, size);
    } catch (const std::exception& error) {
        Log::Error("No picture could be drawn: {}", error.what());
        return std::nullopt;
    }
}

std::optional<Bitmap> Widened(const std::vector<UICameraType>& cameras, Int2 size) {
    const CameraManager* manager = CameraManager::Instance();
    if (!manager) return std::nullopt;

    std::vector<Canvas*> canvases;
    Canvas::ListShown(canvases);
    std::vector<std::pair<CanvasScaler*, Vec2>> references;
    for (const Canvas* canvas : canvases) {
        auto* scaler = canvas->GetComponent<CanvasScaler>();
        if (!scaler || canvas->GetCamera() == manager->PopUpUICamera()) continue;
        references.emplace_back(scaler, scaler->ReferenceResolution());
        // The canvas's present size becomes its reference, so the scaler starts from what the
        // screen shows now. The old reference is kept in `references` first.
        scaler->SetReferenceResolution(canvas->Object().Rectangle()->Size());
    }
    std::optional<Bitmap> picture = Whole(cameras, size);
    for (const auto& [scaler, reference] : references) scaler->SetReferenceResolution(reference);
    return picture;
}

std::optional<Bitmap> CutOut(Int2 size) {
    // The object camera clears no colour, and a capture's target starts transparent.
    CanvaseDataUtility::SetCanverSetting(UICameraType::ObjectCamera, 1, ScreenMatchMode::MatchWidthOrHeight);
    std::optional<Bitmap> picture = Whole({UICameraType::ObjectCamera}, size);
    // These are fixed values, not ones read beforehand, so they have to match the canvas's normal
    // setting.
    CanvaseDataUtility::SetCanverSetting(UICameraType::ObjectCamera, 0, ScreenMatchMode::Expand);
    return picture;
}

std::optional<Bitmap> Framed(const std::vector<UICameraType>& cameras, const RectTransform& frame, Int2 size) {
    const Rect bounds = ScreenPoints::Bounds(frame);
    const Vec2 screen = Screen::Instance().size;
    const Rect seen = Rect::Between(glm::max(bounds.Min(), Vec2(0)), glm::min(bounds.Max(), screen));
    if (seen.width < 1 || seen.height < 1) return std::nullopt;

    // A target of the screen's own shape keeps the layout that the player framed.
    const float zoom = std::min(static_cast<float>(size.x) / bounds.width, static_cast<float>(size.y) / bounds.height);
    // On a 1080 by 2400 screen, a 200 by 200 frame for a 1024 square wants a zoom of 5.12, but the
    // cap gives 4096 / 2400, about 1.71. The target is then 1843 by 4096, and the 341 pixel crop
    // is resized to 1024 below.
    const float drawnZoom = std::min(zoom, LongestTargetSide / std::max(screen.x, screen.y));
    const Int2 targetSize = glm::round(screen * drawnZoom);
    const std::optional<Bitmap> whole = Whole(cameras, targetSize);
    if (!whole) return std::nullopt;

    const Int2 cropSize = glm::min(Int2(glm::round(seen.Size() * drawnZoom)), targetSize);
    // Screen y counts up from the bottom and bitmap rows count down from the top, hence the
    // distance from the frame's upper edge to the screen's.
    const Int2 corner = glm::round(Vec2(seen.x, screen.y - seen.Max().y) * drawnZoom);
    // Rounding can push the corner a pixel too far, so it is held back to keep the crop inside the
    // target.
    Bitmap crop = whole->Cropped(glm::min(corner, targetSize - cropSize), cropSize);
    if (drawnZoom < zoom) crop = crop.Resized(glm::round(seen.Size() * zoom));

    Bitmap picture(size);
    picture.Paste(crop, (size - crop.Size()) / 2);
    return picture;
}

}  // namespace Vorn::CameraShots
