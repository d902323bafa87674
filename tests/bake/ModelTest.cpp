/*
 * Each test writes YAML recipes into a temporary folder, bakes them, and checks the resulting .glb
 * files through the engine's own decoder. The fixture puts the shared colours and the doll
 * skeleton in place first, since the recipes refer to them by name. Recipes give lengths in
 * centimetres with the front at +z, while loaded models use metres with the front at -z, so the
 * helpers scale by 100 and expected z values change sign. Bones marked as mirrored come out in
 * pairs, with L at positive x and R at negative x.
 */
#include <gmock/gmock.h>

#include "bake/core/BakeFiles.h"
#include "bake/core/Baker.h"
#include "bake/model/ModelKinds.h"
#include "engine/assets/AssetFile.h"
#include "engine/render/model/Model.h"
#include "support/TempFolder.h"

namespace Vorn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* Shared = R"(
colours: {red: "#FF0000", blue: "#0000FF"}
skeletons:
  doll:
    Root: {}
    Hips: {parent: Root, at: [0, 60, 0], carries: true}
    Thigh: {parent: Hips, mirror: true, at: [8, 50, 0], along: [0, -1, 0], ease: 5}
    Shin: {parent: Thigh, mirror: true, at: [8, 30, 0], along: [0, -1, 0]}
    Foot: {parent: Shin, mirror: true, at: [8, 10, 0], reachesFrom: Root, bend: [0, 0, 1]}
)";

/// Loaded models are in metres, and face -z.
class ModelTest : public testing::Test {
protected:
    ModelTest() { folder.Write("assets/models/_doll.yaml", Shared); }

    // Another share name bakes the same assets into a separate output folder, which lets a test
    // compare two independent bakes.
    BakeReport Run(const std::string& share = "share") const {
        return Bake({ModelKind(), MotionKind()}, {.folders = {folder / "assets", folder / share}});
    }
    Asset<Model> Load(const std::string& path) const {
        return Model::Decode(AssetFile(folder / "share/resources" / (path + ".glb")));
    }
    // Every call overwrites the same thing.yaml, so only the latest recipe exists. The recipe must
    // yield at least one node with a mesh, because the search result is dereferenced without a
    // check for the end. The mesh is returned as a copy and so outlives the loaded model.
    Mesh Make(const std::string& recipe) const {
        folder.Write("assets/models/thing.yaml", recipe);
        EXPECT_THAT(Run().errors, ElementsAre());
        const Asset<Model> model = Load("thing");
        return *std::ranges::find_if(model->nodes, [](const auto& node) { return node.mesh != nullptr; })->mesh;
    }

    /// In cubic centimetres; negative for a mesh that is inside out, and wrong for one with holes.
    static float Volume(const Mesh& mesh) {
        // Sums the signed volumes of the tetrahedra between the origin and each triangle. In a
        // closed mesh the parts outside the surface cancel, wherever the origin lies.
        float volume = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]]; };
            // The uneven shift leaves the sum unchanged for a closed mesh. With a hole the sum
            // depends on the origin, so the shift keeps a symmetrical mesh from hiding the gap.
            const auto at = [&](size_t k) { return corner(k).position * 100.0F + Vec3(7, 11, 13); };
            // Corner 2 comes before corner 1 because the triangles wind clockwise seen from
            // outside. The check below requires the stored normals to agree with that winding.
            const Vec3 facing = glm::cross(at(2) - at(0), at(1) - at(0));
            EXPECT_GT(glm::dot(facing, corner(0).normal + corner(1).normal + corner(2).normal), 0);
            volume += glm::dot(at(0), facing) / 6;
        }
        return volume;
    }

    // A vertex reaches its bone in two steps: its joint number picks an entry of mesh.joints,
    // whose bone number picks the name. All four slots are added up, so a bone that fills several
    // of them counts in full.
    static float WeightOf(const Mesh& mesh, const Mesh::Vertex& vertex, const std::string& bone) {
        float weight = 0;
        for (int i = 0; i < 4; ++i) {
            if (mesh.boneNames[mesh.joints[vertex.joints[i]].bone] == bone) weight += vertex.weights[i];
        }
        return weight;
    }

    // Climbs from the bone to the root, putting each parent's matrix on the left so that it
    // applies after those of its children. A negative parent ends the climb. The bone must exist,
    // and each node on the way needs a track in the clip.
    static Vec3 PlaceOf(const Model& model, const std::string& bone, float seconds) {
        Mat4 matrix(1);
        auto index = std::ranges::find(model.nodes, bone, &Model::Node::name) - model.nodes.begin();
        for (; index >= 0; index = model.nodes[index].parent) {
            const Model::Node& node = model.nodes[index];
            matrix = model.clip->FindTrack(node.name)->Sample(seconds, node.rest).Matrix() * matrix;
        }
        return Vec3(matrix[3]) * 100.0F;
    }

    TempFolder folder;
};

TEST_F(ModelTest, ABadRecipeNamesItsFileAndLine) {
    // Each entry pairs a faulty piece with a part of the message it must cause. The piece always
    // lands on the third line of bad.yaml, after a valid one, and must give exactly one error.
    const std::pair<const char*, const char*> cases[] = {
        {"{ball: 3, color: red}", "'color' means nothing here"},
        {"{ball: 3, colour: rde}", "'rde' is not a colour"},
        {"{ball: 3}", "the piece needs a colour"},
        {"{ball: [1, 2], colour: red}", "expected a list of 3 numbers"},
        {"{ball: 3, colour: red, bone: Tail}", "there is no bone 'Tail'"},
        {"{shape: blob, colour: red}", "'blob' is not among the shapes"},
        {"{shape: {above: 2}, colour: red}", "the shape has no end"},
        {"{shape: {ball: 99}, cell: 0.01, colour: red}", "the cell is too small"},
        {"{ball: 3, trim: {ball: 9}, colour: red}", "nothing is left of the piece"},
        {"{ball: 3, colour: red, print: {front: <g>}}", "print"},
    };
    for (const auto& [piece, problem] : cases) {
        folder.Write("assets/models/bad.yaml", std::string("pieces:\n  - {ball: 1, colour: red}\n  - ") + piece);
        EXPECT_THAT(Run().errors, ElementsAre(AllOf(HasSubstr("bad.yaml:3: "), HasSubstr(problem)))) << piece;
    }
    // The kit's group names the kit itself. The bake has to report this instead of expanding it
    // forever, and points to the second line, where the kit is defined.
    folder.Write("assets/models/bad.yaml", "pieces: [loop]\nkits: {loop: {group: loop}}");
    EXPECT_THAT(Run().errors, ElementsAre(HasSubstr("bad.yaml:2: this is defined in terms of itself")));
}

TEST_F(ModelTest, EveryFormIsClosedAndFacesOutwardsAlsoWhenMirrored) {
    // The volumes are those of one copy in cubic centimetres. A ball of radius 10 has 4/3 * pi *
    // 1000 = 4189, and the lathe makes a cylinder of radius 10 and height 9, so pi * 100 * 9 =
    // 2827.
    const std::pair<std::string, float> cases[] = {
        {"ball: 10, sides: 32", 4189},
        {"shape: {ball: 10}, triangles: 1500", 4189},
        {"shape: [{box: 10, round: 2}, {ball: 5, cut: true}], triangles: 900", 7276},
        {"sweep: [[0, 0, 0, 5], [0, 0, 40, 5]], sides: 32", 3590},
        {"lathe: [[0, 9], [10, 9], [10, 9], [10, 0], [10, 0], [0, 0]], sides: 48", 2827},
    };
    for (const auto& [form, volume] : cases) {
        const Mesh mesh = Make("pieces: [{" + form + ", at: [30, 0, 0], mirror: true, colour: red}]");
        // At x = 30 the piece and its mirror image lie apart, so their volumes add up: 8378 for
        // the first ball, give or take 209. A mirrored copy left inside out would cancel the other
        // and bring the sum near zero.
        EXPECT_NEAR(Volume(mesh), 2 * volume, 0.05 * volume) << form;
    }
}

TEST_F(ModelTest, SimplifyingKeepsTheBudgetAndCrispBorders) {
    const Mesh mesh = Make(
        "pieces: [{shape: {ball: 10}, triangles: 150, colour: red, trim: {below: -6}, line: 0,"
        " paint: {above: 3, colour: blue}}]");
    EXPECT_LE(mesh.indices.size() / 3, 150U);
    // Starts a metre up, far above the ball of radius 0.1, so any vertex replaces it.
    float lowest = 1;
    for (const uint32_t index : mesh.indices) {
        const Mesh::Vertex& vertex = mesh.vertices[index];
        // The paint's border lies at y = 0.03. The sign turns two rules into one: blue vertices
        // may not lie below the border, nor red ones above it. A red vertex at 0.05 gives -0.02
        // and fails.
        EXPECT_GE((vertex.position.y - 0.03F) * (vertex.color.b > 0.5F ? 1 : -1), -0.0005F);
        lowest = std::min(lowest, vertex.position.y);
    }
    EXPECT_NEAR(lowest, -0.06F, 0.0005F);
}

TEST_F(ModelTest, APrintLandsWhereItIsDrawnInEachPalettesColoursAndBakesTheSameTwice) {
    // The two palettes swap coat and spot, and each makes a model of its own, ball_warm and
    // ball_cold. The cold mark also wraps the square in a group, so references inside drawings
    // have to be resolved too.
    folder.Write("assets/models/Pet/ball.yaml", R"(
palettes: {warm: {coat: red, spot: blue, mark: $square}, cold: {coat: blue, spot: red, mark: <g>$square</g>}}
drawings: {square: '<rect width="20" height="20" fill="$spot"/>', mark: <g/>}
pieces:
  - {shape: {ball: 10}, colour: coat, print: {front: $mark}}
)");
    ASSERT_THAT(Run().errors, ElementsAre());
    ASSERT_THAT(Run("again").errors, ElementsAre());
    for (const std::string name : {"Pet/ball_warm", "Pet/ball_cold"}) {
        EXPECT_EQ(BakeFiles::Read(folder / "share/resources" / (name + ".glb")),
                  BakeFiles::Read(folder / "again/resources" / (name + ".glb")));
        const Mesh mesh = *Load(name)->nodes.back().mesh;
        const Mesh::Section& printed = mesh.sections.at(1);
        const Bitmap picture = printed.picture->TakeLevels().front();
        for (int i = 0; i < printed.indexCount; ++i) {
            const Mesh::Vertex& vertex = mesh.vertices[mesh.indices[printed.firstIndex + i]];
            // Near the middle lines a vertex may fall on the very edge of the square, where its
            // texel could belong to either colour.
            if (std::abs(vertex.position.x) < 0.005F || std::abs(vertex.position.y) < 0.005F) continue;
            const Int2 texel = vertex.uv * Vec2(picture.Size());
            // The square runs from 0 to 20 both ways, so on a ball of radius 10 it covers just the
            // quarter where x and y are positive.
            const bool isSpot = vertex.position.x > 0 && vertex.position.y > 0;
            // Blue marks the spot in the warm palette and the coat in the cold one, so the
            // expected answer flips with the name.
            EXPECT_EQ(picture.At(texel.x, texel.y).b == 255, isSpot == name.ends_with("warm"));
        }
    }
}

TEST_F(ModelTest, EachSideFollowsItsOwnBonesAndADrapeFollowsBoth) {
    const Mesh mesh = Make(R"(
skeleton: doll
pieces:
  - {ball: 1, at: [3, 40, 0], mirror: true, colour: red}
  - {ball: 1, at: [9, 90, 0], mirror: true, colour: red, bone: Shin}
  - {ball: 0.01, at: [0, 40, 20], colour: red, drape: 9}
)");
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        // Only the draped ball, drawn at z = 20, loads near z = -0.2. The other two stay within a
        // centimetre of z = 0.
        if (vertex.position.z < -0.1F) {
            EXPECT_NEAR(WeightOf(mesh, vertex, "ThighL"), 0.5, 0.01);
            EXPECT_NEAR(WeightOf(mesh, vertex, "ThighR"), 0.5, 0.01);
            continue;
        }
        // The ball at height 90 is nowhere near the shins, so it proves that a named bone
        // overrules the place, and that the side is still added to the name.
        const std::string bone = vertex.position.y > 0.6F ? "Shin" : "Thigh";
        EXPECT_EQ(WeightOf(mesh, vertex, bone + (vertex.position.x > 0 ? "L" : "R")), 1);
    }
}

TEST_F(ModelTest, APieceOnOneLegStaysWithItAcrossTheMiddle) {
    const Mesh mesh =
        Make("skeleton: doll\npieces: [{ball: 1, at: [-3, 40, 0], oneLeg: true, mirror: true, colour: red}]");
    // The piece drawn at x = -3 belongs to ThighL although it lies on the right, and its mirror
    // image at x = 3 to ThighR. Chosen by side alone, the bones would be the other way round.
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        EXPECT_EQ(WeightOf(mesh, vertex, vertex.position.x < 0 ? "ThighL" : "ThighR"), 1);
    }
}

TEST_F(ModelTest, APartingSharesTheMiddleBetweenTheLegsDownToTheShins) {
    const Mesh mesh = Make(R"(
skeleton: doll
pieces:
  - {ball: 0.01, at: [3, 40, 20], colour: red, parting: 6}
  - {ball: 0.01, at: [2, 20, 20], colour: red, parting: 6}
)");
    // With a parting of 6 the step runs from x = -6 to 6. At x = 3, t = 9 / 12 = 0.75 and 3t² -
    // 2t³ = 0.84; at x = 2, t = 0.67 gives 0.74. The two legs always share a total of 1.
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        // The shares of a smooth step across 12 centimetres, where an unparted piece would be all on the left.
        const auto [bone, left] = vertex.position.y > 0.3F ? std::pair{"Thigh", 0.84F} : std::pair{"Shin", 0.74F};
        EXPECT_NEAR(WeightOf(mesh, vertex, bone + std::string("L")), left, 0.01);
        EXPECT_NEAR(WeightOf(mesh, vertex, bone + std::string("R")), 1 - left, 0.01);
    }
}

TEST_F(ModelTest, AMotionLoopsAndKeepsFeetWhereTheyAreSent) {
    // The step recipe names no skeleton itself; the doll comes from this file beside it.
    folder.Write("assets/motions/_stance.yaml", "skeleton: doll");
    folder.Write("assets/motions/step.yaml", R"(
seconds: 2
tracks:
  Hips.move: {0.25: [0, -4, 0], 1.5: [3, -9, 0]}
  Hips: [0, 20, 0]
  FootL.reach: [[8, 10, 0], [14, 20, 5]]
  FootR.reach: opposite
)");
    ASSERT_THAT(Run().errors, ElementsAre());
    const Asset<Model> step = Load("AvatarAnimation/step");
    EXPECT_EQ(step->clip->name, "step");
    EXPECT_LT(glm::distance(PlaceOf(*step, "FootL", 0), Vec3(8, 10, 0)), 0.05);
    // The opposite foot does the same half a loop later and mirrored in x. At 0 it is therefore
    // where FootL is at second 1: (14, 20, 5) becomes (-14, 20, 5), and z changes sign on loading.
    EXPECT_LT(glm::distance(PlaceOf(*step, "FootR", 0), Vec3(-14, 20, -5)), 0.05);
    EXPECT_LT(glm::distance(PlaceOf(*step, "FootL", 1), Vec3(14, 20, -5)), 0.05);
    EXPECT_LT(PlaceOf(*step, "ShinL", 0).z, -5) << "knees bend forwards";
    // Moves are added to the resting place: (0, 60, 0) + (3, -9, 0) = (3, 51, 0).
    EXPECT_LT(glm::distance(PlaceOf(*step, "Hips", 1.5F), Vec3(3, 51, 0)), 0.05);
    // Just before the end of the two seconds the shin must be within a centimetre of where it
    // starts, or the loop would jump.
    EXPECT_LT(glm::distance(PlaceOf(*step, "ShinR", 1.96F), PlaceOf(*step, "ShinR", 0)), 1);
}

}  // namespace
}  // namespace Vorn
