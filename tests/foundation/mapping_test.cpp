/*
 * Tests the registry of type mappers and the text form of animation curves. Mappers are registered
 * for a source and target type and created on request. Curves are written as JSON and must read
 * back equal, while unusable text gives no curve.
 */
#include <limits>

#include "foundation/mapping/animation_curve_serialization.h"
#include "foundation/mapping/kiv_type_mapper.h"
#include "support/engine_test.h"

namespace quendrix::foundation {
namespace {

using MappingTest = support::EngineTest;

struct NumberMapper final : ObjectMapper<int, std::string> {
    std::string Map(const int& source) override { return std::to_string(source); }
};

TEST_F(MappingTest, MappersAreFreshAndKeyedByTheExactPair) {
    KivTypeMapper::RegisterMapper<int, std::string, NumberMapper>();
    // NumberMapper reads int, not float. Registering it is accepted, and the mismatch appears
    // later as an empty result from GetMapper.
    KivTypeMapper::RegisterMapper<float, std::string, NumberMapper>();
    EXPECT_THROW((KivTypeMapper::RegisterMapper<int, std::string, NumberMapper>()), std::invalid_argument);

    const auto mapper = KivTypeMapper::GetMapper<int, std::string>();
    EXPECT_EQ(mapper->Map(5), "5");
    // The first mapper is still held, so a different pointer proves that a new one was created.
    EXPECT_NE(mapper, (KivTypeMapper::GetMapper<int, std::string>()));
    // The pair is directional: int to text does not provide text to int.
    EXPECT_FALSE((KivTypeMapper::GetMapper<std::string, int>()));
    EXPECT_FALSE((KivTypeMapper::GetMapper<float, std::string>()));
}

TEST_F(MappingTest, ACurveSurvivesItsText) {
    engine::AnimationCurve curve;
    curve.SetPostWrapMode(engine::WrapMode::Loop);
    // Keys are given as time, value, in tangent, out tangent and mode, whereas the text puts the
    // time after the tangents.
    curve.AddKey({0.5F, 1.5F, 2.5F, 3.5F, 4});
    EXPECT_EQ(AnimationCurveSerialization::Serialize(curve),
              R"({"Keyframes":[{"Value":1.5,"InTangent":2.5,"OutTangent":3.5,"Time":0.5,"TangentMode":4}],)"
              R"("PreWrapMode":8,"PostWrapMode":2})");

    // JSON has no number for infinity, so this tangent checks that the writer and the reader agree
    // on a form for it.
    curve.AddKey({1, 0.1F, std::numeric_limits<float>::infinity()});
    EXPECT_EQ(AnimationCurveSerialization::ToAnimationCurve(AnimationCurveSerialization::Serialize(curve)), curve);
    for (const char* text : {"", "[]", "{}", R"({"Keyframes":null})", R"({"Keyframes":[1]})"}) {
        EXPECT_FALSE(AnimationCurveSerialization::ToAnimationCurve(text)) << text;
    }
}

} // namespace
} // namespace quendrix::foundation
