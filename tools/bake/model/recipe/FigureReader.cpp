/*
 * Turns a recipe's pieces into one surface with its finishes. A piece written as a map goes
 * through fixed steps: ReadForm makes its mesh, Cut divides it, Decorate gives it finishes, and
 * Place moves and multiplies it. Lists, groups and kits lead back into ReadPiece, so inner pieces
 * are complete before the outer one touches them. Colours, fades, prints and bindings gather in
 * the shared _figure, and triangles refer to them by index.
 */
#include "bake/model/recipe/FigureReader.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "bake/model/geometry/Cutting.h"
#include "bake/model/geometry/Fairing.h"
#include "bake/model/geometry/Mesher.h"
#include "bake/model/recipe/FormReader.h"
#include "bake/model/recipe/PrintReader.h"

namespace Vorn::Modelling {
namespace {

using glm::mat4;
using glm::vec3;

constexpr float LineWidth = 0.45f;

/// Gives the finish to the triangles that no inner piece has given one.
void FillIn(Surface& surface, int Finish::*finish, size_t index) {
    for (Surface::Triangle& triangle : surface.triangles) {
        if (triangle.finish.*finish == Finish::None) triangle.finish.*finish = static_cast<int>(index);
    }
}

void Repeat(Surface& surface, const std::vector<mat4>& placements) {
    if (placements.empty()) return;
    // The placements replace the original: three of them leave three copies, not four. With none,
    // the surface stays as it was.
    const Surface original = std::exchange(surface, {});
    for (const mat4& placement : placements) {
        Surface copy = original;
        copy.Transform(placement);
        surface.Append(copy);
    }
}

class FigureReader {
public:
    FigureReader(const Library& library, const Rig& rig) : _library(library), _rig(rig), _shapes(library) {}

    Figure Read() {
        for (const Entry& piece : _library.Recipe().Items("pieces")) {
            const Surface surface = ReadPiece(piece);
            for (const Surface::Triangle& triangle : surface.triangles) {
                const Finish& finish = triangle.finish;
                const bool isClear = finish.print != Finish::None && _figure.prints[finish.print].clear;
                // Checked on whole top-level pieces, because a member without a colour may still
                // get one from the group round it.
                if (finish.colour == Finish::None && !isClear) piece.Fail("the piece needs a colour");
            }
            _figure.surface.Append(surface);
        }
        // The setting, when given, overrides what the pieces have asked for, in either direction.
        if (const auto oneSided = _library.Setting("oneSided")) _figure.twoSided = !oneSided->Truth();
        return std::move(_figure);
    }

private:
    Surface ReadPiece(const Entry& piece) {
        const Nesting nesting(_depth, piece);
        if (piece.IsList()) {
            Surface group;
            for (const Entry& member : piece.Items()) group.Append(ReadPiece(member));
            return group;
        }
        // Anything else names a kit. It is read anew at each use, so each use adds its own fades
        // and bindings to the figure.
        if (!piece.IsMap()) return ReadPiece(_library.Get("kits", piece));

        Surface surface = ReadForm(piece);
        Cut(piece, surface);
        if (surface.triangles.empty()) piece.Fail("nothing is left of the piece");
        // Decorate follows Cut because Simplify resets the print coordinates, and precedes Place
        // so that copies inherit the finishes.
        Decorate(piece, surface);
        Place(piece, surface);
        return surface;
    }

    Surface ReadForm(const Entry& piece) {
        const auto is = [&](const Entry::Keys& keys) {
            // The first key picks the form and the rest are its options. Allow then refuses the
            // keys of other forms, so a piece with both `shape` and `ball` fails.
            if (!piece.Has(keys.front())) return false;
            piece.Allow(keys, {"colour", "fade", "paint", "print", "trim", "line", "hide", "at", "turn", "scale",
                               "onto", "copies", "radial", "mirror", "bone", "sway", "drape", "oneLeg", "parting"});
            return true;
        };
        _figure.twoSided |= piece.Has("trim") || piece.Has("lathe") || piece.Flag("open");
        if (is({"group"})) return ReadPiece(piece["group"]);
        if (is({"shape", "grow", "triangles", "cell"})) return FormReader::Shape(piece, _shapes);
        if (is({"ball", "sides"})) return FormReader::Ball(piece);
        if (is({"sweep", "sides", "steps", "flat", "facing", "around", "open"})) return FormReader::Swept(piece);
        if (is({"lock", "sides", "steps", "flat", "fan"})) return FormReader::Locks(piece, _library);
        if (is({"lathe", "sides", "steps", "arc", "pleats", "scallops", "hem"})) return FormReader::Turned(piece);
        if (is({"patch", "over", "lift", "cell"})) return FormReader::Patch(piece, _shapes);
        piece.Fail("a piece needs one of group, shape, ball, sweep, lock, lathe and patch");
    }

    /// Borders are cut while the mesh is fine, and their lines drawn once it is coarse, so that they keep their width.
    void Cut(const Entry& piece, Surface& surface) {
        // Regions are kept with their line widths until the outlines are drawn at the end. A
        // trim's line defaults to LineWidth, a paint's to none.
        std::vector<std::pair<Field, float>> lines;
        if (piece.Has("trim")) {
            lines.emplace_back(_shapes.Read(piece["trim"]), piece.Number("line", LineWidth));
            Cutting::Trim(surface, lines.back().first);
        }
        for (const Entry& paint : piece.Items("paint")) {
            lines.emplace_back(_shapes.Read(paint, {"colour", "line"}), paint.Number("line", 0));
            Cutting::Paint(surface, lines.back().first, AddColour(paint["colour"]));
        }
        if (piece.Has("hide")) Cutting::Hide(surface, _shapes.Read(piece["hide"]));
        if (piece.Has("shape")) {
            // The rig is asked about points that Place has not moved yet, so a piece with a
            // placement or bone of its own counts as not bending.
            const bool followsJoints = !piece.Has("bone") && piece.Placement() == mat4(1);
            const auto bending = [&](vec3 point) { return followsJoints ? _rig.Bending(point) : 0.0f; };
            Simplify(surface, piece.Count("triangles", 200, 4), bending);
            Fair(surface, FormReader::Solid(piece, _shapes), bending);
        }
        for (const auto& [region, width] : lines) {
            if (width > 0) Cutting::Outline(surface, region, width);
        }
    }

    void Decorate(const Entry& piece, Surface& surface) {
        if (piece.Has("colour")) FillIn(surface, &Finish::colour, AddColour(piece["colour"]));
        if (piece.Has("fade")) {
            const Entry fade = piece["fade"];
            fade.Allow({"colour", "from", "to"});
            if (fade["from"].Number() == fade["to"].Number()) fade.Fail("a fade runs between two different heights");
            // The size before the push is the index of the entry about to be added. Bindings below
            // work the same way.
            FillIn(surface, &Finish::fade, _figure.fades.size());
            _figure.fades.push_back({fade["colour"], fade["from"].Number(), fade["to"].Number()});
        }
        if (piece.Has("print") || piece.Has("patch")) {
            ApplyPrint(piece["print"], piece.Has("patch"), surface, _figure.prints);
        }
        if (piece.Has("bone") || piece.Has("sway") || piece.Has("drape") || piece.Has("oneLeg") ||
            piece.Has("parting")) {
            FillIn(surface, &Finish::binding, _figure.bindings.size());
            _figure.bindings.push_back(_rig.ReadBinding(piece));
        }
    }

    void Place(const Entry& piece, Surface& surface) {
        surface.Transform(PlacementOf(piece));

        std::vector<mat4> copies;
        for (const Entry& copy : piece.Items("copies")) {
            copy.Allow({"at", "turn", "scale", "onto"});
            copies.push_back(PlacementOf(copy));
        }
        Repeat(surface, copies);

        std::vector<mat4> turns;
        for (int i = 0, count = piece.Count("radial", 0, 2); i < count; ++i) {
            // The first turn is 0 degrees, so a count of 4 gives 0, 90, 180 and 270 and keeps the
            // surface where it was as well. Applied to three copies, that makes twelve.
            turns.push_back(glm::mat4_cast(Turn({0, 360.0f * static_cast<float>(i) / static_cast<float>(count), 0})));
        }
        Repeat(surface, turns);

        if (!piece.Flag("mirror")) return;
        Surface other = surface;
        other.Transform(glm::scale(mat4(1), {-1, 1, 1}));
        for (Surface::Triangle& triangle : other.triangles) {
            // Toggling, rather than setting, returns a twice mirrored triangle to its own side. An
            // unbound triangle stays unmarked, so a binding that an outer group gives later holds
            // both halves alike.
            if (triangle.finish.binding != Finish::None) triangle.finish.mirrored ^= true;
        }
        surface.Append(other);
    }

    /// With `onto`, the piece drops from `at` to that shape's surface and its +z faces away from it.
    mat4 PlacementOf(const Entry& entry) {
        mat4 placement = entry.Placement();
        if (!entry.Has("onto")) return placement;
        const Field ground = _shapes.Read(entry["onto"]);
        const vec3 spot = ground.Nearest(placement[3]), normal = ground.Normal(spot);
        // These angles take +z to the normal: (1, 0, 0) gives 90 about y, and (0, 1, 0) gives -90
        // about x.
        const vec3 facing = glm::degrees(vec3(-std::asin(normal.y), std::atan2(normal.x, normal.z), 0));
        // `at` has served to find the spot, so its offset is cleared. The piece's own turn and
        // scale still apply first.
        placement[3] = {0, 0, 0, 1};
        return glm::translate(mat4(1), spot) * glm::mat4_cast(Turn(facing)) * placement;
    }

    int AddColour(const Entry& colour) {
        auto found = std::ranges::find(_figure.colours, colour.Text(), &Entry::Text);
        // New colours go at the end, so indices already stored in triangles stay valid. Equal
        // texts share one index.
        if (found == _figure.colours.end()) found = _figure.colours.insert(found, colour);
        return static_cast<int>(found - _figure.colours.begin());
    }

    const Library& _library;
    const Rig& _rig;
    ShapeReader _shapes;
    Figure _figure;
    int _depth = 0;
};

}  // namespace

Figure ReadFigure(const Library& library, const Rig& rig) { return FigureReader(library, rig).Read(); }

}  // namespace Vorn::Modelling
