/*
 * Builds a distance field from a recipe's description of a shape. Read follows names into the
 * library and folds lists of steps into one field, ReadStep sizes and places a single step, and
 * ReadSolid makes its basic solid. They call each other recursively, with a shared depth counter
 * to stop a shape that contains itself. The list of allowed keys grows along the way, so that it
 * fits the kind of solid found.
 */
#include "bake/model/recipe/ShapeReader.h"

#include <glm/gtc/matrix_transform.hpp>

#include "bake/model/geometry/Spline.h"

namespace Vorn::Modelling {

using glm::vec3;

Field ShapeReader::Read(const Entry& shape, const Entry::Keys& otherKeys) {
    const Nesting nesting(_depth, shape);
    if (shape.IsMap()) return ReadStep(shape, otherKeys);
    // The other keys are not passed on: they may stand beside a step written in place, but not
    // inside a named shape.
    if (!shape.IsList()) return Read(_library.Get("shapes", shape));

    std::optional<Field> whole;
    for (const Entry& step : shape.Items()) {
        Field field = Read(step, {"blend", "cut", "keep"});
        const float blend = step.Number("blend", 0);
        // The first step is the starting material, so its own blend, cut and keep have no effect.
        // Later ones act on what has been built so far: a ball added after a cut is not cut by it.
        if (!whole) {
            whole = std::move(field);
        } else if (step.Flag("cut")) {
            whole = Fields::Intersect(std::move(*whole), Fields::Invert(std::move(field)), blend);
        } else {
            whole = (step.Flag("keep") ? Fields::Intersect : Fields::Join)(std::move(*whole), std::move(field), blend);
        }
    }
    if (!whole) shape.Fail("a shape needs at least one step");
    return std::move(*whole);
}

Field ShapeReader::ReadStep(const Entry& step, Entry::Keys allowed) {
    Field field = ReadSolid(step, allowed);
    // This has to follow ReadSolid, which adds the keys of the solid it chose. A second solid in
    // the same step is not among them.
    step.Allow(allowed, {"grow", "at", "turn", "scale", "mirror"});
    // Growth comes before placement, so it is measured in the step's own units, and mirroring
    // comes last, so it acts on the solid where it was placed.
    if (step.Has("grow")) field = Fields::Grow(std::move(field), step["grow"].Number());
    if (const glm::mat4 placement = step.Placement(); placement != glm::mat4(1)) {
        field = Fields::Place(std::move(field), placement);
    }
    return step.Flag("mirror") ? Fields::Mirror(std::move(field)) : field;
}

Field ShapeReader::ReadSolid(const Entry& step, Entry::Keys& allowed) {
    // The first key names the kind of solid; the others become allowed only with it, so that
    // depth, for example, is accepted beside slab but not beside ball.
    const auto is = [&](const Entry::Keys& keys) {
        if (step.Has(keys.front())) allowed.insert(allowed.end(), keys.begin(), keys.end());
        return step.Has(keys.front());
    };
    // The direction alone sets no height, so the field is moved up or down to it.
    const auto beyond = [](vec3 direction, float height) {
        return Fields::Place(Fields::Beyond(direction), glm::translate(glm::mat4(1), {0, height, 0}));
    };
    const float round = step.Number("round", 0);

    if (is({"shape"})) return Read(step["shape"]);
    if (is({"ball"})) return Fields::Ball(step["ball"].Vector());
    if (is({"box", "round"})) return Fields::Box(step["box"].Vector(), round);
    if (is({"cylinder", "round"})) return Fields::Cylinder(step["cylinder"].Pair().x, step["cylinder"].Pair().y, round);
    if (is({"ring"})) return Fields::Ring(step["ring"].Pair().x, step["ring"].Pair().y);
    if (is({"limb", "steps"})) return Fields::Limb(Spline(step["limb"].Path(), step.Count("steps", 1)));
    if (is({"slab", "depth", "round", "steps"})) {
        const Entry outline = step["slab"].IsList() ? step["slab"] : _library.Get("outlines", step["slab"]);
        return Fields::Slab(Spline(outline.Outline(), step.Count("steps", 1)), step["depth"].Positive(), round);
    }
    if (is({"above"})) return beyond({0, 1, 0}, step["above"].Number());
    if (is({"below"})) return beyond({0, -1, 0}, step["below"].Number());
    if (is({"beyond"})) return Fields::Beyond(step["beyond"].Vector());
    step.Fail("a step needs one of shape, ball, box, cylinder, ring, limb, slab, above, below and beyond");
}

}  // namespace Vorn::Modelling
