/*
 * Checks models read from YAML: the shapes they build, the copies, palettes and includes, the
 * triangles left out, and the mistakes refused. A model holds parts, and a part holds meshes at
 * several levels of detail, asked for by how far a mesh may stray from the true surface.
 * MeshWithin gives the level itself, while MeshNear may give a neighbouring level while a
 * LevelBuilder makes the right one. The later tests follow the life of such levels: built in the
 * frame or beside it, let go when idle, and made again the same.
 */
#include "engine/render/model/model.h"

#include <chrono>
#include <set>
#include <thread>

#include "support/engine_test.h"

namespace quendrix::engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ModelTest : public support::EngineTest {
protected:
    // Goes through a template and the asset loader, so mistakes in the text surface as they do for
    // a real asset.
    ModelPtr Read(const std::string& yaml) { return Assets::Load<Model>(MakeTemplate(yaml).Name()); }

    // A tolerance of 0 asks for the finest level of the first part, so further parts of a model
    // are not looked at.
    static const Geometry& Finest(const ModelPtr& model) { return model->Parts().at(0).MeshWithin(0).Shape(); }

    /// Right only for a surface that is closed and wound outward; measured away from the origin so that holes show.
    static float Volume(const Geometry& geometry) {
        double sum = 0;
        for (size_t i = 0; i < geometry.indices.size(); i += 3) {
            const auto at = [&](size_t corner) { return geometry.vertices[geometry.indices[corner]].position + 3.0F; };
            // Each triangle forms a tetrahedron with the origin, and its signed volume is added.
            // For a unit box moved to 3, the faces at 3.5 and 2.5 give 3.5 / 3 - 2.5 / 3 = 1/3 for
            // each axis, 1 in all. A missing or inward face upsets that balance.
            sum += glm::dot(at(i), glm::cross(at(i + 1) - at(i), at(i + 2) - at(i))) / 6;
        }
        return static_cast<float>(sum);
    }
};

TEST_F(ModelTest, SolidsAreClosedAndFaceOutward) {
    const float ball = 4 * kPi / 3;
    // The rounded box of size 3 is a core of 1, six slabs of 1, twelve quarter cylinders that make
    // 3 * pi, and eight corners that make one ball. A torus of thickness 2 has a tube of radius 1,
    // hence 2 * pi * 3 * pi; at half the arc it gets two round ends, one ball together. The lathe
    // is given in both directions because either must come out facing outward.
    const std::vector<std::pair<std::string, float>> cases{
        {"shape: box, size: [1, 2, 3]", 6},
        {"shape: box, size: 3, round: 1", 1 + 6 + 3 * kPi + ball},
        {"shape: sphere, size: [2, 4, 2]", 2 * ball},
        {"shape: dome, radius: 1", ball / 2},
        {"shape: capsule, radius: 1, height: 5", ball + 3 * kPi},
        {"shape: cylinder, radius: 1, height: 2, round: 0.05", 2 * kPi},
        {"shape: cylinder, radius: 1, sides: 4", 2},
        {"shape: cone, radius: 1, height: 3", kPi},
        {"shape: torus, radius: 3, thickness: 2", 6 * kPi * kPi},
        {"shape: torus, radius: 3, thickness: 2, arc: 180", 3 * kPi * kPi + ball},
        {"shape: lathe, points: [[0, 0], [1, 0], [1, 2], [0, 2]]", 2 * kPi},
        {"shape: lathe, points: [[0, 2], [1, 2], [1, 0], [0, 0]]", 2 * kPi},
        {"shape: extrusion, thickness: 1, points: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]]", 3},
        {"shape: tube, radius: 1, points: [[0, 0, 0], [0, 0, -3]]", ball + 3 * kPi},
        {"shape: box, position: [1, 0, 0], mirror: x", 2},
    };
    for (const auto& [fields, volume] : cases) {
        // The tolerance of 1.5 percent leaves room for flat triangles standing in for curves.
        EXPECT_NEAR(Volume(Finest(Read("{" + fields + "}"))), volume, volume * 0.015F) << fields;
    }
}

TEST_F(ModelTest, CopiesRepeatThenTurnThenMirror) {
    const ModelPtr model = Read(
        "{shape: box, position: [1, 1, 0], repeat: {count: 2, step: [2, 0, 0]}, "
        "ring: {count: 4}, mirror: y}");
    // Two boxes at x = 1 and 3, times four turns, times two mirrored halves, make 16 of volume 1.
    // Their outermost faces are at 3 + 0.5 and 1 + 0.5. Repeating after turning would push the
    // whole ring to one side, and the extent would not be symmetric.
    EXPECT_NEAR(Volume(Finest(model)), 16, 0.01F);
    EXPECT_LT(glm::distance(model->Extent().max, Vec3(3.5F, 1.5F, 3.5F)), 1e-4F);
    EXPECT_LT(glm::distance(model->Extent().min, -model->Extent().max), 1e-4F);
}

TEST_F(ModelTest, AnIncludeTakesItsOverridesAndNothingElseFromOutside) {
    Assets::AddText("hat.yaml",
                    "{palette: {felt: black, band: white}, shapes: [{shape: box, color: felt}, "
                    "{shape: box, color: band}]}");
    // The hat's felt is set to the outer team colour, so it turns red. The outer band is not
    // passed on, so the hat keeps its own white one. The first vertex belongs to the first box and
    // the last vertex to the second.
    const Geometry& hat =
        Finest(Read("{palette: {team: '#FF0000', band: '#00FF00'}, "
                    "shapes: [{model: hat, palette: {felt: team}}]}"));
    EXPECT_EQ(hat.vertices.front().color, (Color{1, 0, 0}));
    EXPECT_EQ(hat.vertices.back().color, kWhite);
}

TEST_F(ModelTest, ACrowdIsAFewPartsWhoseMembersDiffer) {
    const ModelPtr crowd = Read(
        "{shape: sphere, color: {any: [white, black]}, hop: 1, "
        "repeat: {count: 40, step: [1, 0, 0]}}");
    EXPECT_THAT(crowd->Parts().size(), testing::AllOf(testing::Gt(1U), testing::Lt(6U)));
    // The extent includes the jump: a radius of 0.5 and a hop of 1.
    EXPECT_FLOAT_EQ(crowd->Extent().max.y, 1.5F);
    std::set<float> shades;
    std::set<float> phases;
    // One part must already mix both colours and many phases, or neighbours would look and jump
    // alike.
    for (const MeshVertex& vertex : Finest(crowd).vertices) {
        shades.insert(vertex.color.r);
        phases.insert(vertex.hop.y);
    }
    EXPECT_EQ(shades.size(), 2U);
    EXPECT_GT(phases.size(), 5U);
}

TEST_F(ModelTest, APartsMeshLetsGoOfItsGeometryOnceUploadedAndMakesTheSameAgain) {
    const ModelPtr crowd = Read("{shape: sphere, color: {any: [white, black]}, repeat: {count: 40, step: [1, 0, 0]}}");
    const Mesh& mesh = crowd->Parts().at(0).MeshWithin(0);
    // A copy and not a reference, since the mesh drops its own geometry below.
    const Geometry before = mesh.Shape();
    ASSERT_FALSE(before.indices.empty());
    const uint32_t version = mesh.Version();

    mesh.Uploaded();
    EXPECT_EQ(mesh.IndexCount(), before.indices.size());
    // The version must not move, for a new one would say that the geometry had changed although
    // the uploaded copy is still right.
    EXPECT_EQ(mesh.Version(), version);
    const Geometry& again = mesh.Shape();
    EXPECT_EQ(again.indices, before.indices);
    ASSERT_EQ(again.vertices.size(), before.vertices.size());
    for (size_t i = 0; i < before.vertices.size(); ++i) {
        EXPECT_EQ(again.vertices[i].position, before.vertices[i].position);
        // The colours were picked by chance, so making the geometry again must repeat the same
        // picks.
        EXPECT_EQ(again.vertices[i].color.r, before.vertices[i].color.r);
    }
}

TEST_F(ModelTest, ALevelUnaskedForAWhileIsLetGoWithItsCopyAndBuiltAgainWhenAsked) {
    // Doubles with each level: 0.002, 0.004, 0.008 and so on.
    const auto within = [](int level) { return std::ldexp(0.002F, level); };
    const ModelPart& part = Read("{shape: sphere, radius: 2}")->Parts().at(0);
    // Counts frames as the engine would and asks for one level in each, which leaves the others
    // idle.
    const auto frames = [&](uint64_t count, int level) {
        for (uint64_t frame = 0; frame < count; ++frame) {
            ModelPart::CountFrame();
            part.MeshNear(within(level));
        }
    };
    // Weak, so that watching a mesh does not keep it alive.
    const std::weak_ptr<const void> close = part.MeshNear(within(1)).Identity();
    const std::weak_ptr<const void> far = part.MeshNear(within(4)).Identity();

    // Asked for in every frame, or idle for no longer than the part allows, a level stays.
    frames(ModelPart::kIdleFrames, 4);
    EXPECT_FALSE(close.expired());
    EXPECT_FALSE(far.expired());
    int64_t built = ModelPart::LevelsBuilt();
    // Asking again also starts the idle count of this level afresh, so the next stretch is
    // measured from here.
    EXPECT_EQ(part.MeshNear(within(1)).Identity().lock(), close.lock());
    EXPECT_EQ(ModelPart::LevelsBuilt(), built);

    // Beyond that it goes, and the device's copy, which watches the mesh's identity, with it; the one asked for stays.
    frames(ModelPart::kIdleFrames + 1, 4);
    EXPECT_TRUE(close.expired());
    EXPECT_FALSE(far.expired());
    built = ModelPart::LevelsBuilt();
    const Geometry& again = part.MeshNear(within(1)).Shape();
    EXPECT_EQ(ModelPart::LevelsBuilt(), built + 1);
    EXPECT_EQ(again.indices, part.MeshWithin(within(1)).Shape().indices);
    EXPECT_FALSE(again.indices.empty());
}

TEST_F(ModelTest, AMeshThatCannotBeMadeAgainKeepsItsGeometryWhenUploaded) {
    // The function that would make the geometry again returns an empty one. If the edited mesh let
    // go of its own, the four indices expected below would be lost.
    Mesh edited(Geometry{{{{0, 0, 0}}, {{0, 1, 0}}, {{1, 0, 0}}}, {0, 1, 2}}, {}, [] { return Geometry{}; });
    edited.Edit().indices.push_back(0);
    edited.Uploaded();
    EXPECT_EQ(edited.Shape().indices.size(), 4U);
    EXPECT_EQ(edited.IndexCount(), 4U);

    // Without such a function there is nothing to rebuild from, so the geometry has to stay.
    const Mesh plain(Geometry{{{{0, 0, 0}}, {{0, 1, 0}}, {{1, 0, 0}}}, {0, 1, 2}});
    plain.Uploaded();
    EXPECT_EQ(plain.Shape().vertices.size(), 3U);
}

TEST_F(ModelTest, WhatLiesInsideAConvexSolidOfItsPartIsLeftOut) {
    const auto triangles = [&](const std::string& yaml) { return Finest(Read(yaml)).indices.size() / 3; };
    const size_t torus = triangles("{shape: torus, radius: 3, thickness: 2}");
    // A box has 12 triangles. The first two cases drop the sphere wherever it stands in the list,
    // and mirroring doubles the box to 24. The torus keeps the small box in its tube because it is
    // not convex. A box that hops can leave its cover, and a blended cover can be seen through, so
    // those stay too.
    const std::vector<std::pair<std::string, size_t>> cases{
        {"{shapes: [{shape: box, size: 2}, {shape: sphere, radius: 0.5}]}", 12},
        {"{shapes: [{shape: sphere, radius: 0.5}, {shape: box, size: 2, mirror: x, position: [0.1, 0, 0]}]}", 24},
        // Only the face of the small box that is under the big one's goes.
        {"{shapes: [{shape: box, size: 2}, {shape: box, position: [1, 0, 0]}]}", 22},
        {"{shapes: [{shape: torus, radius: 3, thickness: 2}, {shape: box, size: 0.2, position: [3, 0, 0]}]}",
         torus + 12},
        {"{shapes: [{shape: box, size: 2}, {shape: box, hop: 1}]}", 24},
        {"{materials: {main: {blend: alpha}}, shapes: [{shape: box, size: 2}, {shape: box}]}", 24},
    };
    for (const auto& [yaml, expected] : cases) {
        EXPECT_EQ(triangles(yaml), expected) << yaml;
    }
}

TEST_F(ModelTest, FacesTurnedAwayFromWhereItIsSeenFromAreLeftOut) {
    // The eye stays within 0.5 of the axis and in front of the box, so it can see the front face
    // alone, which is two triangles.
    const auto triangles = [&](const std::string& shape, const std::string& materials = "{}") {
        const std::string seenFrom = "seenFrom: {min: [-0.5, -0.5, -10], max: [0.5, 0.5, -5]}";
        return Finest(Read("{" + seenFrom + ", materials: " + materials + ", shapes: [" + shape + "]}"))
                   .indices.size() /
               3;
    };
    EXPECT_EQ(triangles("{shape: box, size: 2, shadow: false}"), 2U);
    // Its shadow is made of the faces turned to the sun, wherever the eye is.
    EXPECT_EQ(triangles("{shape: box, size: 2}"), 12U);
    // Its underside rises above the lowest eye as it jumps.
    EXPECT_EQ(triangles("{shape: box, size: 2, shadow: false, hop: 3}"), 4U);
    // With two sides drawn, a face turned away is still visible, so none may go.
    EXPECT_EQ(triangles("{shape: box, size: 2, shadow: false}", "{main: {twoSided: true}}"), 12U);
}

TEST_F(ModelTest, ALevelMetFirstIsBuiltBesideWhileANeighbourIsDrawn) {
    // Each level strays twice as far as the one before, from 0.0015.
    const auto within = [](int level) { return std::ldexp(0.002F, level); };
    const std::string yaml = "{shape: sphere, radius: 2}";
    const ModelPart& part = Read(yaml)->Parts().at(0);
    // Level 3 is built at once, and the counts below start after it.
    const Mesh& coarse = part.MeshWithin(within(3));

    // Without a builder, and with one but no level next to it built, a level is built in the frame that asks.
    const int64_t built = ModelPart::LevelsBuilt();
    EXPECT_NE(&part.MeshNear(within(1)), &coarse);
    EXPECT_EQ(ModelPart::LevelsBuilt(), built + 1);
    auto builder = std::make_unique<LevelBuilder>();
    // The neighbours of level 5 are 4 and 6, and neither exists yet, so there is nothing to draw
    // meanwhile.
    EXPECT_NE(&part.MeshNear(within(5)), &coarse);
    EXPECT_EQ(ModelPart::LevelsBuilt(), built + 2);

    // Next to a built one, it is drawn meanwhile, both finer and coarser, and the other comes from the builder.
    const int64_t aside = ModelPart::LevelsBuiltAside();
    // Levels 1, 3 and 5 exist now. Level 4 lies between 3 and 5 and level 2 between 1 and 3; both
    // times the finer neighbour stands in.
    EXPECT_EQ(&part.MeshNear(within(4)), &coarse);
    EXPECT_EQ(&part.MeshNear(within(2)), &part.MeshWithin(within(1)));
    EXPECT_EQ(ModelPart::LevelsBuilt(), built + 2);
    // The builder works on its own time, so the test polls, and the deadline keeps a stuck builder
    // from hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (ModelPart::LevelsBuiltAside() < aside + 2 && std::chrono::steady_clock::now() < deadline) {
        // Asking again is what takes over a finished level, so the loop has to go on asking.
        part.MeshNear(within(4));
        part.MeshNear(within(2));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(ModelPart::LevelsBuiltAside(), aside + 2);
    EXPECT_EQ(ModelPart::LevelsBuilt(), built + 2);
    const Mesh& fourth = part.MeshNear(within(4));
    EXPECT_NE(&fourth, &coarse);
    EXPECT_EQ(&part.MeshWithin(within(4)), &fourth);

    // A look that gathers what it cannot do without has it built side by side, then takes the level asked for.
    const ModelPart& third = Read("{shape: sphere, radius: 2, color: black}")->Parts().at(0);
    {
        LevelBuilder::Gathering gathering;
        third.MeshNear(within(2));
        third.MeshNear(within(5));
        // Nothing is built in the frame although no neighbour exists: the two requests are only
        // gathered.
        EXPECT_EQ(ModelPart::LevelsBuilt(), built + 2);
        EXPECT_TRUE(gathering.Finish());
        // Finish has the levels built but does not count them. The count rises when MeshNear takes
        // them over in the next check.
        EXPECT_EQ(ModelPart::LevelsBuiltAside(), aside + 2);
        EXPECT_NE(&third.MeshNear(within(2)), &third.MeshNear(within(5)));
        EXPECT_EQ(ModelPart::LevelsBuiltAside(), aside + 4);
    }
    {
        LevelBuilder::Gathering gathering;
        third.MeshNear(within(2));
        // Level 2 is there already, so nothing was gathered and Finish says so.
        EXPECT_FALSE(gathering.Finish());
    }
    EXPECT_EQ(ModelPart::LevelsBuilt(), built + 2);

    // The same as one built in the frame.
    builder.reset();
    // With the builder gone, the levels of this model are built in the frame, which gives
    // something to compare with. Its colour differs, so only positions and indices are compared.
    const ModelPart& other = Read("{shape: sphere, radius: 2, color: white}")->Parts().at(0);
    for (const auto& [aPart, level] :
         std::vector<std::pair<const ModelPart*, int>>{{&part, 2}, {&part, 4}, {&third, 5}}) {
        const Geometry& beside = aPart->MeshWithin(within(level)).Shape();
        const Geometry& inFrame = other.MeshWithin(within(level)).Shape();
        EXPECT_EQ(beside.indices, inFrame.indices) << level;
        ASSERT_EQ(beside.vertices.size(), inFrame.vertices.size()) << level;
        for (size_t i = 0; i < beside.vertices.size(); ++i) {
            EXPECT_EQ(beside.vertices[i].position, inFrame.vertices[i].position) << level;
        }
    }
}

// The builder reads the part: under the address sanitizer, a part that went before its level was built is a fault.
TEST_F(ModelTest, APartLetGoWhileItsLevelIsBuiltBesideWaitsForIt) {
    // Outlives the models made in the loop, so it may still be busy with a part when that part
    // goes.
    LevelBuilder builder;
    for (int round = 0; round < 4; ++round) {
        // Decoded into a local and not loaded as a shared asset, so its parts go at the end of
        // each round.
        Model crowd;
        Decode(Field{&Assets::Data(MakeTemplate("{shape: sphere, repeat: {count: 400, step: [1, 0, 0]}}").Name())},
               crowd);
        const ModelPart& part = crowd.Parts().at(0);
        const Mesh& finest = part.MeshWithin(0.002F);
        // Getting the finest level back shows that the next one was handed to the builder. The 400
        // spheres make that work long enough to overlap the end of the round.
        EXPECT_EQ(&part.MeshNear(0.004F), &finest);
    }
}

TEST_F(ModelTest, ABuildersTaskThatThrowsIsToldAndTheNextStillRuns) {
    LevelBuilder builder(1);
    const auto failing = std::make_shared<LevelBuilder::Task>([] { throw std::bad_alloc(); });
    bool ran = false;
    const auto next = std::make_shared<LevelBuilder::Task>([&] { ran = true; });
    builder.Add(failing);
    builder.Add(next);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Waits for the second task alone, yet the first is expected to have failed by then, so the
    // tasks must run in the order they were added.
    while (!next->IsDone() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(ran);
    EXPECT_TRUE(failing->HasFailed());
    EXPECT_FALSE(failing->IsDone());
    // A task that has already run, even in vain, can no longer be taken back.
    EXPECT_FALSE(failing->Withdraw());
}

TEST_F(ModelTest, MistakesAreRefusedWhenItIsRead) {
    // This hat has no palette, so overriding its felt has to be refused. The loop names itself,
    // which would never end if includes were followed blindly.
    Assets::AddText("hat.yaml", "{shape: box}");
    Assets::AddText("loop.yaml", "{shapes: [{model: loop}]}");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{shape: box, radius: 1}", "unknown field 'radius'"},
        {"{shape: extrusion, points: [[0, 0], [1, 1]]}", "needs more 'points'"},
        {"{shape: box, color: felt}", "'felt' is not a colour"},
        {"{shape: box, material: gold}", "'gold' is not among"},
        {"{model: hat, palette: {felt: white}}", "has no 'felt'"},
        {"{model: loop}", "includes itself"},
        {"{color: white}", "expected 'shape'"},
    };
    for (const auto& mistake : cases) {
        // The matcher calls the lambda itself, so the read must happen inside it for the error to
        // be caught. The message has to name the offending field or value.
        EXPECT_THAT([&] { Read(mistake.first); }, ThrowsMessage<AssetError>(HasSubstr(mistake.second)));
    }
}

} // namespace
} // namespace quendrix::engine
