/*
 * Makes the mesh for each form of piece, before the piece's own placement. The functions translate
 * recipe keys, with their defaults and lower limits, into input for the geometry code: a field for
 * the mesher or a patch, a spline path for Sweep, a profile for Lathe. FigureReader also calls
 * Solid, so that meshing and fairing see the same grown shape.
 */
#include "bake/model/recipe/FormReader.h"

#include <glm/gtc/matrix_transform.hpp>

#include "bake/model/geometry/Lathe.h"
#include "bake/model/geometry/Mesher.h"
#include "bake/model/geometry/Patch.h"
#include "bake/model/geometry/Spline.h"
#include "bake/model/geometry/Sweep.h"

namespace Vorn::Modelling::FormReader {
namespace {

using glm::vec3;

/// The point `around` degrees from the front and `down` degrees from the crown of a ball about the origin.
/// Past 90 degrees it hangs straight, as hair does, by half a centimetre to the degree.
vec3 OnScalp(vec3 radii, float around, float down) {
    // A `down` of 130 is held at 90 for the direction, the widest part of the ball, and then drops
    // by (130 - 90) / 2 = 20.
    const float polar = glm::radians(std::min(down, 90.0f)), azimuth = glm::radians(around);
    const vec3 direction{std::sin(polar) * std::sin(azimuth), std::cos(polar), std::sin(polar) * std::cos(azimuth)};
    return radii * direction - vec3(0, std::max(down - 90, 0.0f) / 2, 0);
}

Lathe::Wave ReadWave(const Entry& piece, std::string_view key) {
    return piece.Has(key) ? Lathe::Wave{piece[key].Pair().x, piece[key].Pair().y} : Lathe::Wave{};
}

}  // namespace

Field Solid(const Entry& piece, ShapeReader& shapes) {
    return Fields::Grow(shapes.Read(piece["shape"]), piece.Number("grow", 0));
}

Surface Shape(const Entry& piece, ShapeReader& shapes) {
    const Field field = Solid(piece, shapes);
    const vec3 size = field.high - field.low;
    const float longest = std::max({size.x, size.y, size.z});
    if (longest > Field::Endless / 2) piece.Fail("the shape has no end");
    if (std::min({size.x, size.y, size.z}) <= 0) piece.Fail("the shape is empty");

    // The default gives about 48 * 48 * 48 = 110592 cells within the bounds at any size: a box of
    // 96 x 96 x 12 gets a cell of 1. The check for emptiness above keeps it over 0.
    const float cell = piece.Has("cell") ? piece["cell"].Positive() : std::cbrt(size.x * size.y * size.z) / 48;
    // The mesher stores a distance and a vertex index for each grid point, so this bounds its
    // memory.
    if (size.x * size.y * size.z / (cell * cell * cell) > 2e7f)
        piece.Fail("the cell is too small for so large a shape");
    return MeshField(field, cell);
}

Surface Ball(const Entry& piece) {
    const int sides = piece.Count("sides", 10, 4);
    // Ten sides get 5 spans from pole to pole; an odd number of sides rounds up.
    Surface ball = Lathe{.profile = Lathe::Semicircle((sides + 1) / 2), .sides = sides}.Build();
    ball.Transform(glm::scale(glm::mat4(1), piece["ball"].Vector()));
    return ball;
}

Surface Swept(const Entry& piece) {
    Sweep sweep{.path = Spline(piece["sweep"].Path(), piece.Count("steps", 2)),
                .sides = piece.Count("sides", 8, 3),
                .flat = piece.Number("flat", 1),
                .open = piece.Flag("open")};
    if (piece.Has("facing")) sweep.facing = [facing = piece["facing"].Vector()](vec3) { return facing; };
    // Set second, so `around` wins when both keys are given.
    if (piece.Has("around")) sweep.facing = [centre = piece["around"].Vector()](vec3 at) { return at - centre; };
    return sweep.Build();
}

Surface Locks(const Entry& piece, const Library& library) {
    const std::optional<Entry> scalp = library.Find("shapes", "scalp");
    if (!scalp) piece.Fail("a lock lies on the shape 'scalp', and there is none");
    const vec3 centre = scalp->Vector("at", vec3(0)), radii = (*scalp)["ball"].Vector();

    std::vector<float> fan;
    for (const Entry& angle : piece.Items("fan")) fan.push_back(angle.Number());
    if (fan.empty()) fan.push_back(0);

    Surface locks;
    for (const float angle : fan) {
        Sweep sweep{.sides = piece.Count("sides", 6, 3), .flat = piece.Number("flat", 0.4f), .grooved = true};
        // Above the centre a lock faces away from the centre; below it, straight out from the
        // vertical axis, to suit hair that hangs.
        sweep.facing = [centre](vec3 at) { return at - vec3(centre.x, std::min(at.y, centre.y), centre.z); };
        // The spline runs through [around, down, height, radius] before OnScalp maps it, so the
        // curve follows the scalp between its points.
        for (const glm::vec4& point : Spline(piece["lock"].Path(), piece.Count("steps", 3))) {
            sweep.path.emplace_back(centre + OnScalp(radii + point.z, point.x + angle, point.y), point.w);
        }
        locks.Append(sweep.Build());
    }
    return locks;
}

Surface Turned(const Entry& piece) {
    // With the default of 1 step the spline returns its points unchanged, and the profile keeps
    // straight spans.
    Lathe lathe{.profile = Spline(piece["lathe"].Outline(), piece.Count("steps", 1)),
                .sides = piece.Count("sides", 16, 3),
                .pleats = ReadWave(piece, "pleats"),
                .scallops = ReadWave(piece, "scallops"),
                .line = piece.Number("hem", 0)};
    if (piece.Has("arc")) lathe.arc = piece["arc"].Pair();
    return lathe.Build();
}

Surface Patch(const Entry& piece, ShapeReader& shapes) {
    const std::vector<float> edges = piece["patch"].Numbers(4);
    // A positive width and height also keep LayPatch from dividing by a span count of 0.
    if (edges[2] <= edges[0] || edges[3] <= edges[1]) piece["patch"].Fail("a patch is [left, bottom, right, top]");
    const Field solid = Fields::Grow(shapes.Read(piece["over"]), piece.Number("lift", 0.3f));
    return LayPatch(solid, {edges[0], edges[1]}, {edges[2], edges[3]},
                    piece.Has("cell") ? piece["cell"].Positive() : 4);
}

}  // namespace Vorn::Modelling::FormReader
