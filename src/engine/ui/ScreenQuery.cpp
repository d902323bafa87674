/*
 * Finds out what can be touched and read by testing sample pixels against a CanvasSnapshot taken
 * during the call. ReachableControls looks for a pixel where the topmost touchable patch leads to
 * the wanted handler. The text queries all go through ShownTexts, which looks for a pixel of each
 * text that no opaque image covers. Both rely on the snapshot listing its patches from back to
 * front, and both sort their finds with SortForReading.
 */
#include "engine/ui/ScreenQuery.h"

#include <algorithm>
#include <optional>

#include "engine/scene/BoundCall.h"
#include "engine/ui/canvas/CanvasSnapshot.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/TextBlock.h"
#include "engine/ui/input/Input.h"

namespace Vorn::ScreenQuery {
namespace {

using Patch = CanvasSnapshot::Patch;

/// Things whose heights on the screen differ by fewer pixels than this stand on one line.
constexpr float LineTolerance = 20;

/// The pixel nearest to the middle of `area` that passes `test`, out of a grid of samples.
template <class Test>
std::optional<Vec2> FindSpot(const Rect& area, Test test) {
    constexpr int Rings = 8;
    // The grid is 17 by 17 samples. Dividing by 16.5 rather than 16 keeps the outermost ones off
    // the edge: in a width of 165 the step is 10, and the last ring lies 80 from the middle, 2.5
    // inside.
    const Vec2 step = area.Size() / (2 * Rings + 0.5F);
    for (int ring = 0; ring <= Rings; ++ring) {
        for (int row = -ring; row <= ring; ++row) {
            // Only the rim of the ring is visited: its first and last rows in full, and just the
            // two ends of the rows between. Ring 2 has 5 + 2 + 2 + 2 + 5 = 16 samples. Ring 0 gets
            // a stride of 1, as a stride of 0 would loop forever.
            const int stride = std::abs(row) == ring ? 1 : 2 * ring;
            for (int column = -ring; column <= ring; column += stride) {
                Vec2 point = glm::floor(area.Center() + step * Vec2(column, row)) + 0.5F;
                if (test(point)) return point;
            }
        }
    }
    return std::nullopt;
}

template <class Item>
void SortForReading(std::vector<Item>& items) {
    std::ranges::stable_sort(items, std::greater(), [](const Item& item) { return item.at.y; });
    for (auto line = items.begin(); line != items.end();) {
        // The limit is measured from the highest item of the line, not from neighbour to
        // neighbour. Heights of 100, 85 and 75 give a line of two, with its limit at 80, and then
        // 75 alone. The first item is never below its own limit, so each round moves on.
        const float bottom = line->at.y - LineTolerance;
        const auto next = std::find_if(line, items.end(), [bottom](const Item& item) { return item.at.y < bottom; });
        std::ranges::stable_sort(line, next, {}, [](const Item& item) { return item.at.x; });
        line = next;
    }
}

/// A patch that takes touches, with the objects that would get them.
struct Target {
    const Patch* patch;
    SceneObject* pressed;
    SceneObject* dragged;
};

// The targets keep the order of the patches, which FindTouch needs, and point into the snapshot,
// which must outlive them.
std::vector<Target> TargetsOf(const CanvasSnapshot& snapshot) {
    std::vector<Target> targets;
    for (const Patch& patch : snapshot.Patches()) {
        if (!patch.TakesTouches()) continue;
        targets.push_back(
            {&patch, NearestHandler<PressHandler>(patch.object), NearestHandler<DragHandler>(patch.object)});
    }
    return targets;
}

std::optional<Vec2> FindTouch(const CanvasSnapshot& snapshot, const std::vector<Target>& targets, const Target& on,
                              SceneObject* Target::*role) {
    const Rect& area = on.patch->bounds;
    std::vector<const Target*> near;
    // `on` must be an element of `targets`, not a copy, because its address marks where to stop.
    // Going down from the back puts the topmost patch first in `near`, so the first one hit is the
    // one that gets the touch.
    for (const Target* target = &targets.back(); target > &on; --target) {
        if (target->patch->bounds.Overlaps(area)) near.push_back(target);
    }
    near.push_back(&on);
    return FindSpot(area, [&](Vec2 point) {
        const auto hit =
            std::ranges::find_if(near, [&](const Target* target) { return snapshot.Reaches(*target->patch, point); });
        // The hit may be another patch, as long as it leads to the same object: a label lying on a
        // button does not cover that button.
        return hit != near.end() && (*hit)->*role == on.*role;
    });
}

bool IsOpaque(const Patch& patch) {
    // A sprite may have see-through pixels, so only images without one count as covers.
    const auto* image = dynamic_cast<const Image*>(patch.graphic);
    return image && !image->GetSprite() && image->FillAmount() >= 1 &&
           image->ShownColor().a * patch.inherited.opacity >= 1;
}

struct ShownText {
    const Text* text;
    Vec2 at;
};

std::vector<ShownText> ShownTexts() {
    CanvasSnapshot snapshot;
    snapshot.Take();
    std::vector<ShownText> shown;
    std::vector<const Patch*> covers;
    // Going from front to back, `covers` holds just the opaque images in front of a text when that
    // text is reached.
    for (auto patch = snapshot.Patches().rbegin(); patch != snapshot.Patches().rend(); ++patch) {
        if (IsOpaque(*patch)) covers.push_back(&*patch);
        const auto* text = dynamic_cast<const Text*>(patch->graphic);
        if (!text || text->GetText().empty() || text->ShownColor().a * patch->inherited.opacity <= 0) continue;
        const auto at = FindSpot(patch->plane.Bounds(text->Block().Bounds()), [&](Vec2 point) {
            return snapshot.Shows(*patch, point) &&
                   std::ranges::none_of(covers, [&](const Patch* cover) { return snapshot.Shows(*cover, point); });
        });
        if (at) shown.push_back({text, *at});
    }
    SortForReading(shown);
    return shown;
}

}  // namespace

std::vector<Control> ReachableControls() {
    if (Input::Instance().IsBlocked()) return {};
    CanvasSnapshot snapshot;
    snapshot.Take();
    const std::vector<Target> targets = TargetsOf(snapshot);

    std::vector<Control> controls;
    for (const auto role : {&Target::pressed, &Target::dragged}) {
        for (const Target& target : targets) {
            SceneObject* object = target.*role;
            // An object is listed once, even if several patches lead to it or it takes both
            // presses and drags. One that had no free spot for a press is tried again for a drag.
            if (!object || std::ranges::count(controls, Ref(object), &Control::object) > 0) continue;
            const auto* selectable = object->GetComponent<Selectable>();
            if (selectable && selectable->IsEnabled() && !selectable->IsInteractable()) continue;
            if (const auto at = FindTouch(snapshot, targets, target, role)) {
                controls.push_back({object, object->Name(), *at, BoundMethodNames(*object)});
            }
        }
    }
    SortForReading(controls);
    return controls;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const ShownText& shown : ShownTexts()) texts.push_back(shown.text->GetText());
    return texts;
}

std::vector<Overflow> LonelyLastWords() {
    std::vector<Overflow> lonely;
    for (const auto& [text, at] : ShownTexts()) {
        const std::string& shown = text->GetText();
        const auto words = [&](const TextLayout::Line& line) {
            std::string_view part(shown);
            part = part.substr(line.stops.front().byte, line.stops.back().byte - line.stops.front().byte);
            // For a line of nothing but blanks the search gives npos, and adding 1 wraps that to
            // 0, so the part is empty and counts no words.
            part = part.substr(0, part.find_last_not_of(" \n") + 1);
            return part.empty() ? 0 : std::ranges::count(part, ' ') + 1;
        };
        const auto endsAParagraph = [&](const TextLayout::Line& line) {
            const std::size_t end = line.stops.back().byte;
            return end >= shown.size() || shown[end] == '\n';
        };
        const std::vector<TextLayout::Line>& lines = text->Block().Layout().lines;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            // The line above must have been wrapped, not ended by the writer. "The quick brown"
            // wrapped before "fox" is reported; with a line break between them it is not.
            if (endsAParagraph(lines[i]) && !endsAParagraph(lines[i - 1]) && words(lines[i]) == 1 &&
                words(lines[i - 1]) >= 3) {
                lonely.push_back({text->Object().Path(), shown});
            }
        }
    }
    return lonely;
}

std::vector<Overflow> OverflowingTexts() {
    std::vector<Overflow> overflows;
    for (const auto& [text, at] : ShownTexts()) {
        if (text->Overflows()) overflows.push_back({text->Object().Path(), text->GetText()});
    }
    return overflows;
}

}  // namespace Vorn::ScreenQuery
