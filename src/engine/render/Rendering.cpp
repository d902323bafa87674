#include "engine/render/Rendering.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/EnabledList.h"
#include "engine/render/gpu/RenderTarget.h"
#include "engine/render/paint/DamageGrid.h"
#include "engine/render/paint/FramePainter.h"

namespace Vorn::Rendering {

namespace {

/// A live frame's models are supersampled less than a keepsake's, which costs half as much and looks much the same in
/// motion. A room of several moving dolls has half of them show their last picture in each frame, so that each pose is
/// drawn at half the rate while the screen keeps the pace.
constexpr FramePainter::Quality Live{
    SpriteCache::Patience::MakeDo,
    {.samples = 2.4e6F, .mostSamples = 1.5F, .shellTriangles = 48'000, .heldTriangles = 24'000}};
/// A picture of the screen has every pose as it is now.
constexpr FramePainter::Quality LiveComplete{SpriteCache::Patience::Wait,
                                             {.samples = Live.budget.samples,
                                              .mostSamples = Live.budget.mostSamples,
                                              .shellTriangles = Live.budget.shellTriangles}};
constexpr FramePainter::Quality Keepsake{SpriteCache::Patience::Wait,
                                         {.samples = 16e6F, .shellTriangles = 600'000, .freesPages = true}};

/// A picture kept from frame to frame, which each brings up to date where it changed.
struct KeptPicture {
    std::optional<RenderTarget> target;
    DamageGrid damage;

    const RenderTarget& Sized(Int2 size) {
        if (!target || target->Size() != size) {
            target.emplace(Gpu::Instance(), size);
            damage.Forget();
        }
        return *target;
    }
};

/// A picture of the screen that each frame brings up to date, painting only the tiles that it changes, and beside it
/// one of all that lies under the models, from which those tiles start.
struct KeptFrame : KeptPicture {
    KeptPicture under;
};

/// What the window shows. Unless the window keeps its pixels across a swap, they are undefined after it.
struct WindowFrame : KeptFrame {
    std::optional<Viewport> shown;  // Where the window holds the whole of the kept picture, as after the last frame.
};
/// Stands in for the window. Pictures of the screen are drawn into it too, and then it is painted whole again.
struct OffscreenFrame : KeptFrame {};

/// The enabled Drawables that no other one draws. They are looked for again only once the list or a tree has changed.
class TopDrawables {
public:
    static std::vector<Drawable*> Get() { return Runtime::Get<TopDrawables>().Find(); }

private:
    std::vector<Drawable*> Find() {
        std::vector<Drawable*> found;
        found.reserve(_found.size());
        for (const Ref<Drawable>& drawable : _found) found.push_back(drawable.Get());
        const auto& list = EnabledList<Drawable>::Instance();
        if (list.Version() == _listVersion && SceneObject::ShapeVersion() == _shapeVersion &&
            !std::ranges::count(found, nullptr)) {
            return found;
        }
        found = Collect(list.Members());
        _found.assign(found.begin(), found.end());
        _listVersion = list.Version();
        _shapeVersion = SceneObject::ShapeVersion();
        return found;
    }

    static std::vector<Drawable*> Collect(std::vector<Drawable*> drawables) {
        std::vector<const SceneObject*> hosts;
        for (const Drawable* drawable : drawables) {
            if (drawable->DrawsDescendants()) hosts.push_back(&drawable->Object());
        }
        // An object on the way up to a host, and so below it. A doll's meshes are siblings, enabled one after another,
        // so the one before has nearly always shown that this one is hosted too.
        const SceneObject* hosted = nullptr;
        std::erase_if(drawables, [&hosts, &hosted](const Drawable* drawable) {
            if (drawable->DrawsDescendants()) return false;
            const SceneObject& object = drawable->Object();
            for (const SceneObject* above = &object; above; above = above->Parent()) {
                if (above == hosted || std::find(hosts.begin(), hosts.end(), above) != hosts.end()) {
                    hosted = above == &object ? above : object.Parent();
                    return true;
                }
            }
            return false;
        });
        return drawables;
    }

    std::vector<Ref<Drawable>> _found;
    std::uint64_t _listVersion = ~std::uint64_t{0};
    std::uint64_t _shapeVersion = ~std::uint64_t{0};
};

std::vector<Drawable*> FitTo(const Camera& camera, std::vector<Drawable*> drawables, Int2 size) {
    std::erase_if(drawables, [&camera](const Drawable* drawable) { return !drawable->IsDrawnBy(camera); });
    for (Drawable* drawable : drawables) drawable->FitTo(camera, size);
    return drawables;
}

void DrawView(FramePainter& painter, const Camera& camera, std::vector<Drawable*> drawables, Int2 size) {
    std::ranges::stable_sort(drawables, {}, [](const Drawable* drawable) {
        return std::tuple(drawable->SortingLayer(), drawable->SortingOrder(), -drawable->Object().WorldPosition().z);
    });
    painter.BeginView(camera.View(size));
    if (camera.Clear() == CameraClear::SolidColor) painter.Fill(camera.Background());
    for (Drawable* drawable : drawables) {
        painter.Reset();
        try {
            drawable->Draw(painter);
        } catch (const std::exception& error) {
            Log::Error("{}: {}", drawable->Object().Path(), error.what());
        }
    }
    painter.EndView();
}

/// `size` is what the scene is laid out for; a window's viewport may have more or fewer pixels.
/// With no `ground` the viewport is not cleared first.
void Draw(const std::vector<Camera*>& cameras, Int2 size, const Viewport& viewport, std::optional<Color> ground,
          FramePainter::Quality quality, FramePainter::Output output = FramePainter::Output::Pixels,
          FramePainter::Scope scope = {}) {
    FramePainter& painter = FramePainter::Instance();
    if (output == FramePainter::Output::Pixels && ground) {
        const Gpu::Calls calls(Gpu::Instance());
        scope.only.empty() ? viewport.ClearFramebuffer(*ground) : viewport.Clear(*ground, scope.only);
    }
    if (viewport.size.x <= 0 || viewport.size.y <= 0) return;

    const std::vector<Drawable*> drawables = TopDrawables::Get();
    const Int2 screenSize = Screen::Instance().size;
    painter.BeginFrame(viewport, quality, output, std::move(scope));
    for (const Camera* camera : cameras) {
        if (!camera) continue;
        DrawView(painter, *camera, FitTo(*camera, drawables, size), size);
        if (size != screenSize) FitTo(*camera, drawables, screenSize);
    }
    painter.EndFrame();
}

void DrawScreen(const Viewport& viewport, FramePainter::Quality quality, Color ground = Color::Black()) {
    Draw(Camera::All(), Screen::Instance().size, viewport, ground, quality);
}

/// Brings the picture up to date with what the cameras show, and gives the parts of it that changed. The cost follows
/// what changed: the tiles that did are painted again from the picture of what lies under the models, and the models
/// that lie in none of them are not drawn.
std::vector<Rect> Update(KeptFrame& kept, Int2 pixels, Color ground) {
    if (pixels.x <= 0 || pixels.y <= 0) return {};
    const RenderTarget& target = kept.Sized(pixels);
    const Int2 size = Screen::Instance().size;
    using enum FramePainter::Output;
    using Part = FramePainter::Part;
    FramePainter& painter = FramePainter::Instance();
    Draw(Camera::All(), size, target.Whole(), ground, Live, FingerprintOnly,
         {.damage = &kept.damage, .under = &kept.under.damage});
    std::vector<Rect> changes = kept.damage.Changes();
    if (changes.empty()) return {};
    painter.WarmUp();
    const FramePainter::Split split = painter.LastSplit();
    if (!split.Found()) {
        kept.under.target.reset();
        Draw(Camera::All(), size, target.Whole(), ground, Live, Pixels, {.only = changes});
        kept.damage.Keep();
        return changes;
    }

    const RenderTarget& under = kept.under.Sized(pixels);
    if (std::vector<Rect> below = kept.under.damage.Changes(); !below.empty()) {
        Draw(Camera::All(), size, under.Whole(), ground, Live, Pixels,
             {.only = std::move(below), .part = Part::Under, .split = split});
        kept.under.damage.Keep();
    }
    {
        const Gpu::Calls calls(Gpu::Instance());
        under.CopyTo(target.Whole(), changes);
    }
    Draw(Camera::All(), size, target.Whole(), std::nullopt, Live, Pixels,
         {.only = changes, .part = Part::Over, .split = split});
    kept.damage.Keep();
    return changes;
}

/// What the last camera that clears fills the screen with, which lies under all that is drawn after it. Carried on
/// into a window's margins, it lets the screen run to the window's edges instead of standing between black bars.
Color Margins() {
    Color margins = Color::Black();
    for (const Camera* camera : Camera::All()) {
        if (camera->Clear() == CameraClear::SolidColor) margins = camera->Background().WithAlpha(1);
    }
    return margins;
}

Viewport OfWindow(const Rect& viewport) {
    return {.corner = glm::round(viewport.Min()), .size = glm::round(viewport.Size())};
}

}  // namespace

bool DrawToWindow(const Rect& viewport, bool mustDraw, bool keepsPixels) {
    const Viewport window = OfWindow(viewport);
    const Color margins = Margins();
    WindowFrame& kept = Runtime::Get<WindowFrame>();
    const std::vector<Rect> changes = Update(kept, window.size, margins);
    if (changes.empty() && !mustDraw) return false;
    const Gpu::Calls calls(Gpu::Instance());
    const bool holdsTheRest = keepsPixels && !mustDraw && kept.shown && kept.shown->corner == window.corner &&
                              kept.shown->size == window.size;
    if (holdsTheRest) {
        kept.target->CopyTo(window, changes);
        return true;
    }
    window.ClearFramebuffer(margins);  // All of the window, margins and all.
    kept.shown.reset();
    if (!kept.target) return true;
    kept.target->CopyTo(window);
    kept.shown = window;
    return true;
}

std::uint64_t WindowFingerprint(const Rect& viewport) {
    Draw(Camera::All(), Screen::Instance().size, OfWindow(viewport), Color::Black(), Live,
         FramePainter::Output::FingerprintOnly);
    return FramePainter::Instance().FrameFingerprint();
}

bool DrawOffscreen() {
    const bool changed = !Update(Runtime::Get<OffscreenFrame>(), Screen::Instance().size, Color::Black()).empty();
    Gpu::Instance().Finish();
    return changed;
}

Bitmap OffscreenPicture() {
    const OffscreenFrame& kept = Runtime::Get<OffscreenFrame>();
    if (!kept.target) return Bitmap(Screen::Instance().size);
    const Gpu::Calls calls(Gpu::Instance());
    return kept.target->Read();
}

Bitmap PaintedWhole() {
    const RenderTarget target(Gpu::Instance(), Screen::Instance().size);
    DrawScreen(target.Whole(), Live);
    const Gpu::Calls calls(Gpu::Instance());
    return target.Read();
}

Bitmap CaptureScreen() {
    OffscreenFrame& kept = Runtime::Get<OffscreenFrame>();
    const RenderTarget& target = kept.Sized(Screen::Instance().size);
    DrawScreen(target.Whole(), LiveComplete);
    kept.damage.Forget();
    Bitmap bitmap = target.Read();
    // A camera may have cleared to a transparent colour, which a window shows as if over black.
    bitmap.Premultiply();
    for (Pixel& pixel : bitmap.Pixels()) pixel.a = 255;
    return bitmap;
}

Bitmap Capture(const std::vector<Camera*>& cameras, Int2 size) {
    Bitmap bitmap;
    {
        const RenderTarget target(Gpu::Instance(), size);
        Draw(cameras, size, target.Whole(), Color::Clear(), Keepsake);
        bitmap = target.Read();
    }
    // The driver frees the memory of a target and of the pages that were drawn in only once later drawing has bound
    // others in their stead, which a frame that paints a few tiles may not do.
    for (KeptFrame* kept :
         std::initializer_list<KeptFrame*>{&Runtime::Get<WindowFrame>(), &Runtime::Get<OffscreenFrame>()}) {
        kept->damage.Forget();
        kept->under.damage.Forget();
    }
    return bitmap;
}

}  // namespace Vorn::Rendering
