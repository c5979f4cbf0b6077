#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <GLES3/gl32.h>
#include <fmt/format.h>
#include <malloc.h>

#include "desktop/graphics/frame_split.h"
#include "desktop/graphics/graphics.h"
#include "desktop/graphics/resources.h"
#include "desktop/graphics/scene_pass.h"
#include "desktop/graphics/warm_up.h"
#include "desktop/window/gl_context.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "support/engine_test.h"

namespace quendrix::desktop {
namespace {

using namespace engine;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

MATCHER_P(Looks, expected, "") {
    *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b;
    return glm::distance(Rgb(arg), Rgb(expected)) < 0.06F;
}

class DrawingTest : public support::EngineTest {
protected:
    DrawingTest() { Screen::SetDisplay(108, 192, 160); }
    ~DrawingTest() override { EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR}); }

    Picture Capture(const Frame& frame) { return _graphics.Capture(frame); }
    /// What `stage` of the frames that `split` measured drew: nothing if it never ran.
    static FrameSplit::Stage StageOf(const FrameSplit& split, std::string_view stage) {
        const auto found = std::ranges::find(split.Stages(), stage, &std::pair<std::string, FrameSplit::Stage>::first);
        return found == split.Stages().end() ? FrameSplit::Stage{} : found->second;
    }
    /// The picture of `frame`, and what its `stage` drew for it.
    std::pair<Picture, FrameSplit::Stage> CaptureMeasuring(const Frame& frame, std::string_view stage) {
        FrameSplit split;
        _graphics.SetSplit(&split);
        split.Begin();
        Picture drawn = Capture(frame);
        _graphics.SetSplit(nullptr);
        return {std::move(drawn), StageOf(split, stage)};
    }
    /// By screen point: y upward.
    Color Pixel(const Frame& frame, const Vec2& point) {
        return Capture(frame).At(FloorToInt(point.x), Screen::Height() - 1 - FloorToInt(point.y));
    }
    Color Pixel(const Vec2& point) { return Pixel(Frame::Collect(), point); }
    Color Seen(const Vec3& world) { return Pixel(Camera::Main()->WorldToScreenPoint(world)); }

    /// Opaque inside a clear frame two pixels wide: red above, blue below.
    static Sprite FramedSprite() {
        Picture picture = Picture::Blank(8, 8);
        for (int y = 2; y < 6; ++y) {
            for (int x = 2; x < 6; ++x) {
                picture.Row(y)[4 * x + (y < 4 ? 0 : 2)] = picture.Row(y)[4 * x + 3] = 255;
            }
        }
        return {.texture = std::make_shared<Texture>(picture), .border = {3, 3, 3, 3}};
    }

    /// Opaque 4 x 4 pictures of one colour each, as files that assets name: `pictures/<name>.png` in a folder of the
    /// test's own.
    static void AddSolidPictures(const std::string& folder,
                                 const std::vector<std::pair<std::string, Color>>& pictures) {
        const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / folder;
        std::filesystem::create_directories(root / "pictures");
        Assets::AddRoot(root);
        for (const auto& [name, color] : pictures) {
            Picture picture = Picture::Blank(4, 4);
            std::ranges::fill(picture.pixels, 255);
            for (size_t at = 0; at < picture.pixels.size(); at += 4) {
                picture.pixels[at] = static_cast<uint8_t>(color.r * 255);
                picture.pixels[at + 1] = static_cast<uint8_t>(color.g * 255);
                picture.pixels[at + 2] = static_cast<uint8_t>(color.b * 255);
            }
            picture.WritePng(root / "pictures" / (name + ".png"));
        }
    }

    /// Writes a blank picture of which four hold as many pixels as the pictures off screen may keep together.
    static std::filesystem::path QuarterOfWhatIsKeptOffScreen(const std::string& name) {
        const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / name;
        const auto side = static_cast<int>(std::lround(std::sqrt(Resources::kOffScreenPixels / 4.0)));
        Picture::Blank(side, side).WritePng(file);
        return file;
    }

    /// `count` pictures read from `file`.
    static std::vector<std::unique_ptr<Texture>> PicturesOf(const std::filesystem::path& file, int count) {
        std::vector<std::unique_ptr<Texture>> pictures;
        for (int index = 0; index < count; ++index) {
            pictures.push_back(std::make_unique<Texture>(file));
        }
        return pictures;
    }

    /// How many of `pictures` the device holds.
    static size_t Held(const Resources& resources, const std::vector<std::unique_ptr<Texture>>& pictures) {
        return std::ranges::count_if(pictures,
                                     [&](const std::unique_ptr<Texture>& picture) { return resources.Has(*picture); });
    }

    /// Draws `pictures` together in one frame, which then ends: a screen about to be left behind.
    static void DrawInOneFrame(Resources& resources, const std::vector<std::unique_ptr<Texture>>& pictures) {
        for (const std::unique_ptr<Texture>& picture : pictures) {
            resources.NameOf(*picture);
        }
        resources.Sweep();
    }

    /// Draws `picture` and nothing else in each of `frames` frames.
    static void DrawAlone(Resources& resources, const Texture& picture, uint64_t frames) {
        for (uint64_t frame = 0; frame < frames; ++frame) {
            resources.NameOf(picture);
            resources.Sweep();
        }
    }

    GlContext _context;
    Graphics _graphics;
};

TEST_F(DrawingTest, TheGroundShowsItsOwnColourAndOverlappingShadowsDarkenItOnce) {
    Load("{position: [0, 6, -12], rotation: [20, 0, 0], components: {Camera: {}}}");
    Load("{rotation: [90, 0, 0], components: {Sun: {}}}");
    Load(
        "components: {Renderer: {model: {shapes: [{shape: quad, size: 30, color: grass},"
        "{shape: box, size: [3, 0.2, 3], position: [0, 4, 0], repeat: {count: 2, step: [0, 1, 0]}}]}}}");
    const Color grass = *Color::FromHex("#5CC244");
    for (const int quality : {Screen::kMediumQuality, Screen::kHighQuality}) {
        Screen::SetQualityLevel(quality);
        EXPECT_THAT(Seen({0, 0, -4}), Looks(grass));
        EXPECT_THAT(Seen({0, 0, 0}), Looks(grass * Sky::Current().shadow));
        EXPECT_GT(Seen({0, 12, 40}).b, 0.95F);
    }
}

TEST_F(DrawingTest, AllTheShadowsOfAViewAreOneDrawOfTheirTrianglesThatDarkensOverlapsOnceAndShowsMirrorImages) {
    Load("{position: [0, 6, -12], rotation: [20, 0, 0], components: {Camera: {}}}");
    Load("{rotation: [90, 0, 0], components: {Sun: {}}}");
    Load("components: {Renderer: {model: {shapes: [{shape: quad, size: 30, color: grass}]}}}");
    // A sheet seen from the sun only from its front, mirrored: its shadow is its front face, wound the other way.
    Load(
        "{position: [-2.5, 0, 0], scale: [-1, 1, 1], components: {Renderer: {model: {shapes: [{shape: quad, size: 2, "
        "position: [0, 4, 0]}]}}}}");
    // Two boxes whose shadows overlap between x = 1 and x = 2.
    for (const float x : {1.0F, 2.0F}) {
        Load(
            fmt::format("{{position: [{}, {}, 0], components: {{Renderer: {{model: {{shapes: [{{shape: box, size: [2, "
                        "0.2, 2]}}]}}}}}}}}",
                        x, x + 1));
    }
    RunFrames();
    const Frame frame = Frame::Collect();
    ASSERT_EQ(frame.views.size(), 1U);
    const View& view = frame.views[0];
    ASSERT_EQ(view.shadows.size(), 3U);
    const FrameSplit::Stage shadows = CaptureMeasuring(frame, "scene: shadows").second;
    EXPECT_EQ(shadows.draws, 1);
    // Those turned to the sun, which shines straight down: the sheet's two and each box's top two. The sides lay no
    // ground, and the bottoms lie under the tops.
    EXPECT_EQ(shadows.triangles, 6);

    const Color grass = *Color::FromHex("#5CC244");
    const Color shaded = grass * Sky::Current().shadow;
    EXPECT_THAT(Seen({-2.5F, 0, 0}), Looks(shaded));
    EXPECT_THAT(Seen({-0.75F, 0, 0}), Looks(grass));
    for (const float x : {0.5F, 1.5F, 2.5F}) {
        EXPECT_THAT(Seen({x, 0, 0}), Looks(shaded)) << x;
    }
    EXPECT_THAT(Seen({3.5F, 0, 0}), Looks(grass));
}

TEST_F(DrawingTest, AfterTheWarmUpTheFirstFrameWithShadowsBuildsNoShader) {
    WarmUp(_graphics);
    Load("{position: [0, 6, -12], rotation: [20, 0, 0], components: {Camera: {}}}");
    Load("{rotation: [60, 30, 0], components: {Sun: {}}}");
    Load("components: {Renderer: {model: {shapes: [{shape: quad, size: 30, color: grass}]}}}");
    Load("{position: [0, 1, 0], components: {Renderer: {model: {shapes: [{shape: box}]}}}}");
    RunFrames();
    const Frame frame = Frame::Collect();
    ASSERT_FALSE(frame.views.at(0).shadows.empty());
    const int64_t built = _graphics.Counted().programs;
    Capture(frame);
    EXPECT_EQ(_graphics.Counted().programs, built);
}

TEST_F(DrawingTest, TheSkyIsDrawnOnlyWhereItShowsMoreThanItsGroundColour) {
    Screen::SetQualityLevel(Screen::kLowQuality);
    const Color ground = Sky::Current().ground;
    FrameSplit split;
    _graphics.SetSplit(&split);
    const auto skyDraws = [&] { return StageOf(split, "scene: sky").draws; };
    Object& camera = Load("{position: [0, 6, -12], rotation: [50, 0, 0], components: {Camera: {}}}");
    split.Begin();
    const Picture below = Capture(Frame::Collect());
    EXPECT_EQ(skyDraws(), 0);
    for (const Vec2& point : {Vec2{5, 5}, Vec2{54, 96}, Vec2{100, 185}}) {
        EXPECT_THAT(below.At(FloorToInt(point.x), FloorToInt(point.y)), Looks(ground));
    }
    camera.SetLocalRotation(Quat(glm::radians(Vec3(0, 0, 0))));
    split.Begin();
    const Picture level = Capture(Frame::Collect());
    EXPECT_EQ(skyDraws(), 1);
    // Screen rows of the picture run downward: the zenith's blue above, the ground's green at the bottom.
    EXPECT_GT(level.At(54, 2).b, 0.8F);
    EXPECT_THAT(level.At(54, 2), testing::Not(Looks(ground)));
    EXPECT_THAT(level.At(54, 190), Looks(ground));
    _graphics.SetSplit(nullptr);
}

TEST(SkyRowsTest, EveryRowLeftOutShowsOnlyTheGroundColourAndACameraLookingDownNone) {
    constexpr int kWidth = 54;
    constexpr int kHeight = 96;
    struct Case {
        const char* name;
        Vec3 pitchYawRoll;
        Vec2 half;
        bool none;
        bool whole;
    };
    for (const Case& test : std::initializer_list<Case>{
             {"level", {0, 0, 0}, {0.4F, 0.7F}, false, false},
             {"looking down at play", {45, 20, 0}, {0.3F, 0.55F}, true, false},
             {"looking up", {-60, 0, 0}, {0.4F, 0.7F}, false, true},
             {"rolled", {5, 0, 35}, {0.4F, 0.7F}, false, false},
             {"wide and a little down", {15, 0, 0}, {1.2F, 2.1F}, false, false},
         }) {
        SCOPED_TRACE(test.name);
        const Quat rotation(glm::radians(test.pitchYawRoll));
        const Vec3 ahead = rotation * kForward;
        const Vec3 right = rotation * kRight * test.half.x;
        const Vec3 up = rotation * kUp * test.half.y;
        const SkyRows rows = SkyRowsOf(ahead, right, up, kHeight);
        EXPECT_EQ(rows.Empty(), test.none);
        EXPECT_EQ(!rows.Empty() && rows.from == 0 && rows.to == kHeight, test.whole);
        // As the sky shader has it: the share of the horizon's colour in a pixel below the horizon.
        int shown = 0;
        for (int row = 0; row < kHeight; ++row) {
            for (int column = 0; column < kWidth; ++column) {
                const Vec3 ray = ahead + right * (2.0F * (column + 0.5F) / kWidth - 1.0F) +
                                 up * (2.0F * (row + 0.5F) / kHeight - 1.0F);
                const float height = ray.y / glm::length(ray);
                const bool faded = height < 0 && -height * 12.0F >= 1.0F;
                shown += faded ? 0 : 1;
                if (!faded) {
                    EXPECT_TRUE(row >= rows.from && row < rows.to) << "row " << row << ", column " << column;
                }
            }
        }
        EXPECT_EQ(shown == 0, test.none);
    }
}

TEST_F(DrawingTest, EdgesAreSmoothAboveTheLowestQuality) {
    Load("{position: [0, 0, -5], components: {Camera: {background: black}}}");
    Load(
        "components: {Renderer: {material: {glow: 1}, model: {shape: box, size: [9, 4, 0.1], position: [0, -2, 0],"
        "rotation: [0, 0, 20]}}}");
    const auto grays = [&] {
        const Picture picture = Capture(Frame::Collect());
        return std::ranges::count_if(picture.pixels, [](uint8_t value) { return value > 40 && value < 215; }) / 3;
    };
    EXPECT_GT(grays(), 50);
    Screen::SetQualityLevel(Screen::kHighQuality);
    EXPECT_GT(grays(), 50);
    Screen::SetQualityLevel(Screen::kLowQuality);
    EXPECT_EQ(grays(), 0);
}

TEST_F(DrawingTest, SlicesKeepTheirBorderAndMasksAndClipsCut) {
    const Sprite sprite = FramedSprite();
    Frame frame{.lists = {{}}};
    DrawList& list = frame.lists[0];
    list.AddSliced(sprite, {{0, 100}, {100, 180}}, kWhite, 2);
    list.SetTransform(Compose({50, 50, 0}, kNoRotation, Vec3(2)));
    list.PushClip({{-50, -50}, {10, 50}});
    list.PushMask(sprite, {{-20, -20}, {20, 20}});
    list.AddQuad(nullptr, {{-25, -25}, {25, 25}}, kGreen);
    list.Pop();
    list.Pop();
    list.AddQuad(nullptr, {{20, 20}, {25, 24}}, kWhite.WithAlpha(0.5F));

    const std::vector<std::pair<Vec2, Color>> expected{{{1, 170}, kBlack}, {{6, 170}, kRed},         {{93, 110}, kBlue},
                                                       {{11, 50}, kBlack}, {{17, 50}, kGreen},       {{68, 50}, kGreen},
                                                       {{72, 50}, kBlack}, {{95, 94}, kWhite * 0.5F}};
    for (const auto& [point, color] : expected) {
        EXPECT_THAT(Pixel(frame, point), Looks(color)) << point.x << ", " << point.y;
    }
}

TEST_F(DrawingTest, LabelsOnPicturesSideBySideAreDrawnInADrawForEachAndWhatOverlapsKeepsItsOrder) {
    // Ten red pictures, each with a green label over it, and a red mark over the fifth label.
    Picture red = Picture::Blank(4, 4);
    for (size_t at = 0; at < red.pixels.size(); at += 4) {
        red.pixels[at] = red.pixels[at + 3] = 255;
    }
    const Texture picture(red);
    Frame frame{.lists = {{}}};
    DrawList& list = frame.lists[0];
    for (int cell = 0; cell < 10; ++cell) {
        const auto x = static_cast<float>(10 * cell);
        list.AddQuad(&picture, {{x, 100}, {x + 10, 110}}, kWhite);
        list.AddQuad(nullptr, {{x + 2, 102}, {x + 8, 108}}, kGreen);
    }
    list.AddQuad(&picture, {{44, 104}, {46, 106}}, kWhite);
    ASSERT_EQ(list.Batches().size(), 21U);

    const auto [drawn, interface] = CaptureMeasuring(frame, "interface");
    EXPECT_EQ(interface.draws, 3);
    EXPECT_EQ(interface.triangles, 42);
    const auto at = [&](float x, float y) { return drawn.At(FloorToInt(x), Screen::Height() - 1 - FloorToInt(y)); };
    for (int cell = 0; cell < 10; ++cell) {
        const auto x = static_cast<float>(10 * cell);
        EXPECT_THAT(at(x + 1, 101), Looks(kRed)) << cell;
        EXPECT_THAT(at(x + 3, 103), Looks(kGreen)) << cell;
    }
    EXPECT_THAT(at(45, 105), Looks(kRed));
}

TEST_F(DrawingTest, TheInterfaceShowsOverTheSceneWhereItDrawsThisFrameAndNowhereElse) {
    Load("{position: [0, 0, -5], components: {Camera: {background: black}}}");
    const float height = Screen::Size().y;
    const auto withBar = [&](float bottom, float top) {
        Frame frame = Frame::Collect();
        frame.lists.emplace_back().AddQuad(nullptr, {{10, bottom}, {90, top}}, kGreen);
        return frame;
    };
    // A bar near the top, then one near the bottom, then one running off the screen, then none: what an earlier frame
    // drew never shows, and the rows at each edge of a bar show it.
    const Frame high = withBar(height * 0.8F, height * 0.9F);
    EXPECT_THAT(Pixel(high, {50, height * 0.9F - 0.5F}), Looks(kGreen));
    EXPECT_THAT(Pixel(high, {50, height * 0.8F + 0.5F}), Looks(kGreen));
    EXPECT_THAT(Pixel(high, {50, height * 0.5F}), Looks(kBlack));
    const Frame low = withBar(height * 0.1F, height * 0.2F);
    for (const auto& [point, color] : std::vector<std::pair<Vec2, Color>>{{{50, height * 0.85F}, kBlack},
                                                                          {{50, height * 0.2F - 0.5F}, kGreen},
                                                                          {{50, height * 0.1F + 0.5F}, kGreen},
                                                                          {{5, height * 0.15F}, kBlack}}) {
        EXPECT_THAT(Pixel(low, point), Looks(color)) << point.y;
    }
    const Frame across = withBar(-height, height * 0.5F);
    EXPECT_THAT(Pixel(across, {50, 0.5F}), Looks(kGreen));
    EXPECT_THAT(Pixel(across, {50, height * 0.15F}), Looks(kGreen));
    EXPECT_THAT(Pixel(across, {50, height * 0.85F}), Looks(kBlack));
    EXPECT_THAT(Pixel(Frame::Collect(), {50, height * 0.15F}), Looks(kBlack));
}

TEST_F(DrawingTest, APictureIsComposedInOneDrawWhateverRowsTheInterfaceDrawsInto) {
    // Each draw of a composition after the first waits in the renderer while the presenting thread holds it.
    Load("{position: [0, 0, -5], components: {Camera: {background: black}}}");
    const float height = Screen::Size().y;
    Compositor compositor(_graphics.Shaders());
    const ColorTarget window({Screen::Width(), Screen::Height()});
    GLuint query = 0;
    glGenQueries(1, &query);
    // No interface, a strip at the bottom as in play, a bar in the middle, one near the top, nearly all of the
    // screen, and one running off both edges.
    for (const auto& [bottom, top] : std::vector<std::pair<float, float>>{{0, 0},
                                                                          {0, height * 0.03F},
                                                                          {height * 0.4F, height * 0.6F},
                                                                          {height * 0.8F, height * 0.9F},
                                                                          {0, height * 0.98F},
                                                                          {-height, height * 2}}) {
        Frame frame = Frame::Collect();
        if (top > bottom) {
            frame.lists.emplace_back().AddQuad(nullptr, {{10, bottom}, {90, top}}, kGreen);
        }
        const Composition composition = _graphics.DrawLayers(frame, false, [] {});
        glBeginQuery(GL_PRIMITIVES_GENERATED, query);
        compositor.Compose(composition, window.Whole());
        glEndQuery(GL_PRIMITIVES_GENERATED);
        GLuint primitives = 0;
        glGetQueryObjectuiv(query, GL_QUERY_RESULT, &primitives);
        EXPECT_EQ(primitives, 1U) << "an interface from " << bottom << " to " << top;
        Picture shown = Picture::Blank(Screen::Width(), Screen::Height());
        glReadPixels(0, 0, shown.width, shown.height, GL_RGBA, GL_UNSIGNED_BYTE, shown.pixels.data());
        const auto at = [&](float y) { return shown.At(50, std::clamp(FloorToInt(y), 0, Screen::Height() - 1)); };
        EXPECT_THAT(at(height * 0.5F), Looks(bottom < height * 0.5F && top > height * 0.5F ? kGreen : kBlack))
            << "an interface from " << bottom << " to " << top;
        if (top > bottom) {
            EXPECT_THAT(at(std::max(bottom, 0.0F) + 0.5F), Looks(kGreen)) << "an interface from " << bottom;
        }
    }
    glDeleteQueries(1, &query);
}

TEST_F(DrawingTest, AComposedPictureShowsWhatIsFlatAndTheInterfaceExactlyAndSmoothsOnlyAnEdgeWhenSmoothed) {
    // A slanted edge between two flat colours, under an interface that is clear but for an opaque square.
    constexpr int kSide = 64;
    const auto edge = [](int y) { return 20 + y / 3; };
    const auto rgba = [](uint8_t r, uint8_t g, uint8_t b, uint8_t a) { return std::array<uint8_t, 4>{r, g, b, a}; };
    std::vector<uint8_t> drawn, interface;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const auto color = x < edge(y) ? rgba(20, 40, 90, 255) : rgba(230, 200, 40, 255);
            drawn.insert(drawn.end(), color.begin(), color.end());
            const auto over = x >= 4 && x < 12 && y >= 50 && y < 58 ? rgba(10, 200, 10, 255) : rgba(0, 0, 0, 0);
            interface.insert(interface.end(), over.begin(), over.end());
        }
    }
    const ColorTarget picture({kSide, kSide});
    const ColorTarget overlay({kSide, kSide});
    const ColorTarget window({kSide, kSide});
    for (const auto& [texture, pixels] : {std::pair{picture.Texture(), &drawn}, {overlay.Texture(), &interface}}) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, pixels->data());
    }
    Compositor compositor(_graphics.Shaders());
    for (const bool smoothed : {false, true}) {
        compositor.Compose(
            {.picture = picture.Texture(), .smoothed = smoothed, .overlay = overlay.Texture(), .size = {kSide, kSide}},
            window.Whole());
        std::vector<uint8_t> shown(drawn.size());
        glReadPixels(0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, shown.data());
        int blended = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const size_t at = 4 * static_cast<size_t>(y * kSide + x);
                const bool covered = interface[at + 3] != 0;
                const bool flat = std::abs(x - edge(y)) > 3;
                if (covered || flat || !smoothed) {
                    for (size_t channel = 0; channel < 3; ++channel) {
                        ASSERT_EQ(shown[at + channel], (covered ? interface : drawn)[at + channel])
                            << (smoothed ? "smoothed, " : "plain, ") << x << ", " << y << ", channel " << channel;
                    }
                } else {
                    blended += shown[at] != drawn[at] ? 1 : 0;
                }
            }
        }
        if (smoothed) {
            // Each row of the edge has a pixel or two blended with its neighbours.
            EXPECT_GT(blended, kSide) << "of the " << 7 * kSide
                                      << " pixels along the edge show a colour of neither side";
        }
    }
}

TEST_F(DrawingTest, AnEditedTextureIsDrawnAnew) {
    const Sprite sprite = FramedSprite();
    Frame frame{.lists = {{}}};
    frame.lists[0].AddQuad(sprite.texture.get(), {{0, 0}, {80, 80}}, kWhite);
    EXPECT_THAT(Pixel(frame, {40, 50}), Looks(kRed));
    std::ranges::fill(sprite.texture->Edit().pixels, 255);
    EXPECT_THAT(Pixel(frame, {40, 50}), Looks(kWhite));
}

TEST_F(DrawingTest, DrawingAPictureTellsWhetherItIsOpaque) {
    const Sprite framed = FramedSprite();
    Picture solid = Picture::Blank(4, 4);
    std::ranges::fill(solid.pixels, 255);
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "solid.png";
    solid.WritePng(file);
    const Texture read(file);
    const Texture made(solid);
    Frame frame{.lists = {{}}};
    for (const Texture* texture : std::initializer_list<const Texture*>{framed.texture.get(), &read, &made}) {
        frame.lists[0].AddQuad(texture, {{0, 0}, {20, 20}}, kWhite);
    }
    Capture(frame);
    EXPECT_FALSE(framed.texture->Opaque());
    EXPECT_TRUE(read.Opaque());
    EXPECT_TRUE(made.Opaque());
}

TEST_F(DrawingTest, APictureReadFromAFileGrowsNoArenaOfTheHeapForItsPixelsOrTheDevicesCopy) {
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer keeps the heap to itself";
#endif
    // As large as the backdrop, which is read at the menu and again after a match. Each of its blocks, two megabytes,
    // goes into a hole that fits or a mapping of its own, never past the top of an arena, where it would stay.
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "backdrop.png";
    Picture::Blank(540, 960).WritePng(file);
    const Texture picture(file);
    const auto taken = [] {
        const struct mallinfo2 info = mallinfo2();
        return std::pair(static_cast<int64_t>(info.arena), static_cast<int64_t>(info.hblkhd));
    };
    Resources resources;
    const auto [arenasBefore, mappedBefore] = taken();
    ASSERT_NE(resources.NameOf(picture, 1, 1), 0U);
    const auto [arenasHeld, mappedHeld] = taken();
    EXPECT_LT(arenasHeld - arenasBefore, int64_t{512} << 10);
    // Once it is sent, a block of that size stays in the heap again, as the frames' blocks must.
    void* block = std::malloc(size_t{2} << 20);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(taken().second, mappedHeld);
    std::free(block);
}

TEST_F(DrawingTest, ACameraBackAfterAFrameWithoutItDrawsIntoTheTargetItHadRatherThanOneMadeBesideIt) {
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer keeps the heap to itself";
#endif
    // As large as a window, whose scene's colour and depth take 2 MB each.
    Screen::SetDisplay(540, 960, 160);
    Load("{position: [0, 6, -12], rotation: [20, 0, 0], components: {Camera: {}}}");
    Load("components: {Renderer: {model: {shapes: [{shape: quad, size: 30, color: grass}]}}}");
    const Surface screen{0, {0, 0}, {Screen::Width(), Screen::Height()}};
    const auto inUse = [] {
        glFinish();
        const struct mallinfo2 info = mallinfo2();
        return static_cast<int64_t>(info.uordblks + info.hblkhd);
    };
    const GLuint first = _graphics.Draw(Frame::Collect(), screen);
    ASSERT_NE(first, 0U);
    // A frame between screens, with no scene.
    _graphics.Draw(Frame{}, screen);
    const int64_t before = inUse();
    EXPECT_EQ(_graphics.Draw(Frame::Collect(), screen), first);
    EXPECT_LT(inUse() - before, int64_t{1} << 20);
}

TEST_F(DrawingTest, APictureReadFromAFileIsLetGoOnceLongUndrawnAndReadAgainWhenNextDrawn) {
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "idle.png";
    FramedSprite().texture->Pixels().WritePng(file);
    const Texture read(file);
    // Nothing could make this one again.
    const Texture made(Picture::Blank(2, 2));
    Resources resources;
    resources.NameOf(read);
    resources.NameOf(made);
    for (uint64_t frame = 0; frame < Resources::kIdleFrames; ++frame) {
        resources.Sweep();
    }
    EXPECT_TRUE(resources.Has(read));
    resources.Sweep();
    EXPECT_FALSE(resources.Has(read));
    EXPECT_TRUE(resources.Has(made));

    const GLuint again = resources.NameOf(read);
    EXPECT_TRUE(resources.Has(read));
    EXPECT_NE(again, 0U);
    EXPECT_EQ(glIsTexture(again), GL_TRUE);
}

TEST_F(DrawingTest, APictureReadAnewLetsGoOfTheOnesAsLargeUndrawnForAWhile) {
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "framed.png";
    const Picture framed = FramedSprite().texture->Pixels();
    framed.WritePng(file);
    const std::filesystem::path smallFile = std::filesystem::path(testing::TempDir()) / "small.png";
    Picture::Blank(framed.width / 2, framed.height / 2).WritePng(smallFile);
    const Texture old(file);
    const Texture small(smallFile);
    const Texture recent(file);
    const Texture fresh(file);
    Resources resources;
    resources.NameOf(old);
    resources.NameOf(small);
    for (uint64_t frame = 0; frame < Resources::kIdleFramesBeforeNew; ++frame) {
        resources.Sweep();
    }
    // Undrawn for just a while when the next is read, and then for longer when another one is.
    resources.NameOf(recent);
    EXPECT_TRUE(resources.Has(old));
    resources.Sweep();
    const GLuint name = resources.NameOf(fresh);
    EXPECT_FALSE(resources.Has(old));
    EXPECT_TRUE(resources.Has(small));
    EXPECT_TRUE(resources.Has(recent));
    EXPECT_TRUE(resources.Has(fresh));
    EXPECT_EQ(glIsTexture(name), GL_TRUE);
}

TEST_F(DrawingTest, PicturesOffScreenBeyondWhatTheyMayHoldAreLetGoTheLongestUndrawnFirst) {
    // Six such, drawn in five frames, hold half as much again as the pictures off screen may.
    const std::filesystem::path file = QuarterOfWhatIsKeptOffScreen("large.png");
    const std::vector<std::unique_ptr<Texture>> read = PicturesOf(file, 5);
    const Texture alongside(file);
    Resources resources;
    for (int index = 0; index < 5; ++index) {
        resources.NameOf(*read[index]);
        if (index == 4) {
            resources.NameOf(alongside);
        }
        resources.Sweep();
    }
    const Texture onScreen(file);
    const auto drawOnScreen = [&] {
        resources.NameOf(onScreen);
        resources.Sweep();
    };
    for (uint64_t frame = 1; frame < Resources::kOffScreenFrames; ++frame) {
        drawOnScreen();
    }
    // Until the last of them is off screen, they are all kept.
    EXPECT_TRUE(resources.Has(*read[0]));
    drawOnScreen();
    EXPECT_FALSE(resources.Has(*read[0]));
    EXPECT_FALSE(resources.Has(*read[1]));
    for (const Texture* kept :
         std::initializer_list<const Texture*>{read[2].get(), read[3].get(), read[4].get(), &alongside, &onScreen}) {
        EXPECT_TRUE(resources.Has(*kept));
    }

    const Resources::Uploads before = resources.Counted();
    const GLuint again = resources.NameOf(*read[0]);
    EXPECT_EQ(resources.Counted().textures, before.textures + 1);
    EXPECT_EQ(glIsTexture(again), GL_TRUE);
    resources.NameOf(*read[4]);
    EXPECT_EQ(resources.Counted().textures, before.textures + 1);
}

TEST_F(DrawingTest, PicturesOffScreenLastDrawnInOneFrameThatHoldMoreThanTheyMayAreLetGoTogether) {
    // Five such hold a quarter more than the pictures off screen may: a screen left behind, as the menu under the team
    // popup with its flags.
    const std::filesystem::path file = QuarterOfWhatIsKeptOffScreen("screen.png");
    const std::vector<std::unique_ptr<Texture>> screen = PicturesOf(file, 5);
    Resources resources;
    DrawInOneFrame(resources, screen);
    // Shown in the next frame alone, as a picture that a match shows now and then.
    const Texture later(file);
    resources.NameOf(later);
    resources.Sweep();
    const Texture onScreen(file);
    DrawAlone(resources, onScreen, Resources::kOffScreenFrames);
    EXPECT_EQ(Held(resources, screen), 0U);
    EXPECT_TRUE(resources.Has(later));
    EXPECT_TRUE(resources.Has(onScreen));
}

TEST_F(DrawingTest, PicturesOffScreenThatHoldMoreThanTheyMayAreLetGoWhenANewPictureIsReadSoonAfter) {
    // A screen left behind, as the launch's backdrop under the menu, whose team popup then reads its flags.
    const std::filesystem::path file = QuarterOfWhatIsKeptOffScreen("left.png");
    const std::vector<std::unique_ptr<Texture>> left = PicturesOf(file, 5);
    Resources resources;
    DrawInOneFrame(resources, left);
    const Texture onScreen(file);
    DrawAlone(resources, onScreen, Resources::kOffScreenFramesBeforeNew - 1);
    // Just left, as at a change of screen whose new pictures come in its first frames, they stay.
    const Texture first(file);
    resources.NameOf(first);
    EXPECT_EQ(Held(resources, left), left.size());
    resources.Sweep();
    const Texture flag(file);
    resources.NameOf(flag);
    EXPECT_EQ(Held(resources, left), 0U);
    EXPECT_TRUE(resources.Has(onScreen));
    EXPECT_TRUE(resources.Has(first));
    EXPECT_TRUE(resources.Has(flag));
}

TEST_F(DrawingTest, PicturesOnlyTheSceneDrewAreKeptOffScreenBeyondWhatTheInterfacesMayHold) {
    // Five such, drawn by the scene in five frames, hold a quarter more than the pictures off screen may, as the marker
    // over a footballer and a tackle's bang, which a match shows now and then. The interface's picture drawn beside
    // the first of them is weighed alone, and stays too.
    Resources resources;
    const std::filesystem::path file = QuarterOfWhatIsKeptOffScreen("shown_now_and_then.png");
    const std::vector<std::unique_ptr<Texture>> scenes = PicturesOf(file, 5);
    const Texture interface(file);
    for (int index = 0; index < 5; ++index) {
        resources.SetDrawingScene(true);
        resources.NameOf(*scenes[index]);
        resources.SetDrawingScene(false);
        if (index == 0) {
            resources.NameOf(interface);
        }
        resources.Sweep();
    }
    const Texture onScreen(file);
    DrawAlone(resources, onScreen, Resources::kOffScreenFrames);
    EXPECT_EQ(Held(resources, scenes), scenes.size());
    EXPECT_TRUE(resources.Has(interface));
}

TEST_F(DrawingTest, APictureOnlyPortraitsDrewIsLetGoWhenTheNextPortraitReadsOneAndThePortraitStays) {
    const std::vector<std::pair<std::string, Color>> shirts{{"red", kRed}, {"green", kGreen}, {"blue", kBlue}};
    AddSolidPictures("portrait_pictures", shirts);
    std::vector<SpritePtr> portraits;
    for (const auto& [name, color] : shirts) {
        Assets::AddText(name + "_shirt.yaml",
                        "{materials: {main: {glow: 1, texture: " + name + "}}, shapes: [{shape: box, size: 2}]}");
        portraits.push_back(
            Field{&Assets::Data(MakeTemplate("{model: " + name + "_shirt, yaw: 0}").Name())}.As<SpritePtr>());
    }
    const auto show = [&](std::initializer_list<const Texture*> textures) {
        Frame frame{.lists = {{}}};
        for (const Texture* texture : textures) {
            frame.lists[0].AddQuad(texture, {{0, 0}, {100, 100}}, kWhite);
        }
        return Pixel(frame, {50, 50});
    };
    const auto reads = [&] { return _graphics.Counted().uploads.textures; };

    EXPECT_THAT(show({portraits[0]->texture.get()}), Looks(kRed));
    // The red shirt goes as the next portrait reads its own, and the portrait keeps what it showed.
    EXPECT_THAT(show({portraits[1]->texture.get()}), Looks(kGreen));
    EXPECT_THAT(show({portraits[0]->texture.get()}), Looks(kRed));
    int64_t before = reads();
    EXPECT_THAT(show({Texture::Find("red").get()}), Looks(kRed));
    EXPECT_EQ(reads(), before + 1);

    // Drawn by itself too since, the green one stays when another portrait reads a picture; the red one has been.
    show({Texture::Find("green").get()});
    EXPECT_THAT(show({portraits[2]->texture.get()}), Looks(kBlue));
    before = reads();
    show({Texture::Find("green").get(), Texture::Find("red").get()});
    EXPECT_EQ(reads(), before);
}

TEST_F(DrawingTest, APictureOnlyTheSceneDrewIsLetGoOnceAnInterfaceOverNoSceneReadsOneAndReadAgainWhenShown) {
    AddSolidPictures("scene_pictures", {{"scene_red", kRed}, {"scene_first_icon", kRed}, {"scene_second_icon", kRed}});
    Load("{position: [0, 0, -10], components: {Camera: {background: black}}}");
    Load("{components: {Renderer: {model: {shape: box}, material: {glow: 1, texture: scene_red}}}}");
    const auto reads = [&] { return _graphics.Counted().uploads.textures; };
    const auto withIcon = [](Frame frame, const std::string& icon) {
        frame.lists.emplace_back().AddQuad(Texture::Find(icon).get(), {{0, 0}, {10, 10}}, kWhite);
        return frame;
    };

    int64_t before = reads();
    EXPECT_THAT(Seen({0, 0, 0}), Looks(kRed));
    EXPECT_EQ(reads(), before + 1);
    // Over the scene, an icon read anew leaves the scene's picture, and so does one over no scene that is held.
    Capture(withIcon(Frame::Collect(), "scene_first_icon"));
    Capture(withIcon(Frame{}, "scene_first_icon"));
    before = reads();
    EXPECT_THAT(Seen({0, 0, 0}), Looks(kRed));
    EXPECT_EQ(reads(), before);
    // One read anew over no scene lets it go, and the scene reads it again.
    Capture(withIcon(Frame{}, "scene_second_icon"));
    before = reads();
    EXPECT_THAT(Seen({0, 0, 0}), Looks(kRed));
    EXPECT_EQ(reads(), before + 1);
}

TEST_F(DrawingTest, OnlyAnInterfaceOverASceneThatDrewNoPictureLetsGoOfThePicturesThatOnlyTheSceneDrew) {
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "scene_only.png";
    FramedSprite().texture->Pixels().WritePng(file);
    const Texture scene(file);
    const Texture shared(file);
    const Texture firstNew(file);
    const Texture secondNew(file);
    const Texture thirdNew(file);
    Resources resources;
    const auto draw = [&](void (Resources::*drawing)(bool), const Texture& texture) {
        (resources.*drawing)(true);
        resources.NameOf(texture);
        (resources.*drawing)(false);
    };
    draw(&Resources::SetDrawingScene, scene);
    draw(&Resources::SetDrawingScene, shared);
    draw(&Resources::SetDrawingInterface, shared);
    resources.Sweep();
    // Read anew over a scene that drew, or by a portrait or by neither before the scene.
    draw(&Resources::SetDrawingPortrait, firstNew);
    resources.NameOf(secondNew);
    draw(&Resources::SetDrawingScene, scene);
    draw(&Resources::SetDrawingInterface, thirdNew);
    resources.Sweep();
    EXPECT_TRUE(resources.Has(scene));
    EXPECT_TRUE(resources.Has(shared));
    draw(&Resources::SetDrawingInterface, firstNew);
    EXPECT_TRUE(resources.Has(scene));
    const Texture fourthNew(file);
    draw(&Resources::SetDrawingInterface, fourthNew);
    EXPECT_FALSE(resources.Has(scene));
    for (const Texture* kept : {&shared, &firstNew, &secondNew, &thirdNew, &fourthNew}) {
        EXPECT_TRUE(resources.Has(*kept));
    }
}

TEST_F(DrawingTest, APortraitLongUnshownIsLetGoAndDrawnAgainWhenNextShown) {
    AddSolidPictures("unshown_portrait", {{"unshown_red", kRed}});
    Assets::AddText("unshown_shirt.yaml",
                    "{materials: {main: {glow: 1, texture: unshown_red}}, shapes: [{shape: box, size: 2}]}");
    const SpritePtr portrait =
        Field{&Assets::Data(MakeTemplate("{model: unshown_shirt, yaw: 0}").Name())}.As<SpritePtr>();
    Frame shown{.lists = {{}}};
    shown.lists[0].AddQuad(portrait->texture.get(), {{0, 0}, {100, 100}}, kWhite);
    const auto drawn = [&] { return _graphics.Counted().uploads.textures; };

    EXPECT_THAT(Pixel(shown, {50, 50}), Looks(kRed));
    const int64_t before = drawn();
    for (uint64_t frame = 0; frame <= Resources::kIdleFrames; ++frame) {
        Capture(Frame{});
    }
    // Its picture and the shirt's are made again, and show what they showed.
    EXPECT_THAT(Pixel(shown, {50, 50}), Looks(kRed));
    EXPECT_EQ(drawn(), before + 2);
}

TEST_F(DrawingTest, APictureDrawnAtHalfItsSizeIsCopiedWithoutItsLargestMipmapAndReadWholeOnceDrawnLarger) {
    // Columns one texel wide, black and white: at its own size each pixel shows one, below it they blur to grey.
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "columns.png";
    Picture columns = Picture::Blank(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            std::fill_n(columns.Row(y) + 4 * x, x % 2 == 0 ? 3 : 0, uint8_t{255});
            columns.Row(y)[4 * x + 3] = 255;
        }
    }
    columns.WritePng(file);
    const Texture texture(file);
    const auto drawnAt = [&](float size) {
        Frame frame{.lists = {{}}};
        frame.lists[0].AddQuad(&texture, {{0, 0}, {size, size}}, kWhite);
        return std::pair(Pixel(frame, {0.5F, 0.5F}), Pixel(frame, {1.5F, 0.5F}));
    };
    const auto reads = [&] { return _graphics.Counted().uploads.textures; };
    // The white picture that stands for none is read first.
    Frame plain{.lists = {{}}};
    plain.lists[0].AddQuad(nullptr, {{0, 0}, {4, 4}}, kWhite);
    Capture(plain);

    const int64_t before = reads();
    EXPECT_THAT(drawnAt(4).first, Looks(kWhite * 0.5F));
    EXPECT_EQ(reads(), before + 1);
    const auto [white, black] = drawnAt(8);
    EXPECT_THAT(white, Looks(kWhite));
    EXPECT_THAT(black, Looks(kBlack));
    EXPECT_EQ(reads(), before + 2);
    // Kept whole from then on.
    drawnAt(4);
    EXPECT_EQ(reads(), before + 2);

    Resources resources;
    const auto width = [&](float texelsPerPixel) {
        glBindTexture(GL_TEXTURE_2D, resources.NameOf(texture, texelsPerPixel));
        GLint width = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        return width;
    };
    const Texture made(columns);
    glBindTexture(GL_TEXTURE_2D, resources.NameOf(made, 2));
    GLint madeWidth = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &madeWidth);
    // Nothing could read that one again.
    EXPECT_EQ(madeWidth, 8);
    EXPECT_EQ(width(Resources::kHalvedFrom), 4);
    EXPECT_EQ(width(4), 4);
    EXPECT_EQ(width(Resources::kHalvedFrom - 0.01F), 8);
    EXPECT_EQ(width(4), 8);
    // Nor halved when it is read again, once let go.
    for (uint64_t frame = 0; frame <= Resources::kIdleFrames; ++frame) {
        resources.Sweep();
    }
    EXPECT_FALSE(resources.Has(texture));
    EXPECT_EQ(width(4), 8);
}

TEST_F(DrawingTest, ALargePictureDrawnAtItsOwnSizeIsCopiedAsItsLargestMipmapAloneAndWithTheOthersOnceDrawnSmaller) {
    // Columns one texel wide, black and white: at its own size each pixel shows one, below it they blur to grey. Its
    // sides are no powers of two, as the backdrop's.
    const auto columnsOf = [](int width, int height, const std::string& name) {
        Picture columns = Picture::Blank(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                std::fill_n(columns.Row(y) + 4 * x, x % 2 == 0 ? 3 : 0, uint8_t{255});
                columns.Row(y)[4 * x + 3] = 255;
            }
        }
        const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / name;
        columns.WritePng(file);
        return std::pair(columns, file);
    };
    const auto [columns, file] = columnsOf(400, 340, "alone.png");
    const Texture texture(file);
    const auto drawnAt = [&](const Vec2& size) {
        Frame frame{.lists = {{}}};
        frame.lists[0].AddQuad(&texture, {{0, 0}, size}, kWhite);
        return std::pair(Pixel(frame, {0.5F, 0.5F}), Pixel(frame, {1.5F, 0.5F}));
    };
    const auto reads = [&] { return _graphics.Counted().uploads.textures; };

    const auto [white, black] = drawnAt({400, 340});
    EXPECT_THAT(white, Looks(kWhite));
    EXPECT_THAT(black, Looks(kBlack));
    const int64_t alone = reads();
    // Stretched one way only, it is still read from its largest mipmap.
    drawnAt({400, 510});
    EXPECT_EQ(reads(), alone);
    // Squeezed one way, it may need the smaller ones, and keeps them from then on.
    drawnAt({250, 340});
    EXPECT_EQ(reads(), alone + 1);
    const auto [stillWhite, stillBlack] = drawnAt({400, 340});
    EXPECT_THAT(stillWhite, Looks(kWhite));
    EXPECT_THAT(stillBlack, Looks(kBlack));
    EXPECT_EQ(reads(), alone + 1);
    // Nor halved, once drawn at two sizes.
    EXPECT_THAT(drawnAt({200, 170}).first, Looks(kWhite * 0.5F));
    EXPECT_EQ(reads(), alone + 1);

    Resources resources;
    const auto levelsOf = [&](const Texture& picture, float fewest, float most) {
        glBindTexture(GL_TEXTURE_2D, resources.NameOf(picture, fewest, most));
        GLint second = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &second);
        return second == 0 ? 1 : 2;
    };
    EXPECT_EQ(levelsOf(texture, 1, Resources::kLargestAloneUpTo), 1);
    EXPECT_EQ(levelsOf(Texture(columnsOf(256, 512, "powers.png").second), 1, 1), 1);
    // Only what a draw tells is trusted; a picture made in the game is never read again; a small one, or one with one
    // side alone a power of two, keeps its mipmaps.
    EXPECT_EQ(levelsOf(Texture(columns), 1, 1), 2);
    EXPECT_EQ(levelsOf(Texture(columnsOf(512, 260, "one.png").second), 1, 1), 2);
    EXPECT_EQ(levelsOf(Texture(columnsOf(500, 250, "small.png").second), 1, 1), 2);
    Resources fresh;
    glBindTexture(GL_TEXTURE_2D, fresh.NameOf(texture, 0, 0));
    GLint second = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &second);
    EXPECT_EQ(second, 200);
    Resources other;
    glBindTexture(GL_TEXTURE_2D, other.NameOf(texture, 1, Resources::kLargestAloneUpTo + 0.01F));
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &second);
    EXPECT_EQ(second, 200);
}

TEST(PackedNormalTest, EachCoordinateReadsBackWithinATenBitStepAndLeavesTheOthersAlone) {
    // As the device reads a normalized signed ten-bit value.
    const auto read = [](uint32_t packed, int axis) {
        auto value = static_cast<int32_t>((packed >> (10 * axis)) & 0x3FFU);
        value -= (value & 0x200) != 0 ? 0x400 : 0;
        return std::max(static_cast<float>(value) / 511, -1.0F);
    };
    for (const Vec3& normal : {Vec3(0, 1, 0), Vec3(-1, 0, 0), Vec3(0, 0, -1), Vec3(1, -1, 1),
                               glm::normalize(Vec3(-0.2F, 0.9F, -0.001F)), Vec3(1.5F, -2, 0)}) {
        const uint32_t packed = PackedNormal(normal);
        EXPECT_EQ(packed >> 30, 0U);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(read(packed, axis), std::clamp(normal[axis], -1.0F, 1.0F), 0.5F / 511) << axis;
        }
    }
}

/// What the device holds of the mesh drawn last: its vertices, their hops and its indices, in bytes, and the layout
/// through which it is drawn.
struct MeshHeld {
    GLint bytes = 0;
    GLint layout = 0;
};

MeshHeld HeldOfTheMeshDrawnLast() {
    MeshHeld held;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &held.layout);
    std::vector<GLint> buffers;
    for (GLuint location = 0; location <= 4; ++location) {
        GLint buffer = 0;
        glGetVertexAttribiv(location, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &buffer);
        buffers.push_back(buffer);
    }
    GLint indices = 0;
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &indices);
    buffers.push_back(indices);
    std::ranges::sort(buffers);
    const auto [end, last] = std::ranges::unique(buffers);
    buffers.erase(end, last);
    for (const GLint buffer : buffers) {
        GLint bytes = 0;
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(buffer));
        glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &bytes);
        // The hop of zero that every mesh without hops shares is not the mesh's.
        held.bytes += bytes > 4 ? bytes : 0;
    }
    return held;
}

TEST_F(DrawingTest, AMeshIsSentInTwentyFourBytesAVertexAndFourMoreForItsHopsIfItHasAnyThroughOneLayoutForAll) {
    // The shadow of a footballer, say, and a row of the crowd, which jumps when it cheers.
    const auto geometryOf = [](const Vec2& hop) {
        Geometry geometry;
        for (int at = 0; at < 40; ++at) {
            geometry.Add({.position = {0.1F * at, std::sin(1.3F * at), 2}, .hop = at % 2 == 0 ? hop : Vec2(0)});
        }
        for (uint32_t at = 2; at < 40; ++at) {
            geometry.indices.insert(geometry.indices.end(), {at - 2, at - 1, at});
        }
        return geometry;
    };
    const Mesh still(geometryOf(Vec2(0)));
    const Mesh crowd(geometryOf({1.3F, 0.25F}));
    const Mesh many([] {
        Geometry geometry;
        geometry.vertices.resize(size_t{1} << 16 | 1U);
        geometry.indices = {0, 1, 1U << 16};
        return geometry;
    }());
    Resources resources;
    // Two bytes an index, and one index more than drawn follows the last.
    resources.Draw(still, {});
    const MeshHeld stillHeld = HeldOfTheMeshDrawnLast();
    EXPECT_EQ(stillHeld.bytes, 24 * 40 + 2 * (38 * 3 + 1));
    resources.Draw(crowd, {});
    const MeshHeld crowdHeld = HeldOfTheMeshDrawnLast();
    EXPECT_EQ(crowdHeld.bytes, 28 * 40 + 2 * (38 * 3 + 1));
    // Four bytes an index once two cannot name every vertex.
    resources.Draw(many, {});
    const MeshHeld manyHeld = HeldOfTheMeshDrawnLast();
    EXPECT_EQ(manyHeld.bytes, 24 * ((1 << 16) + 1) + 4 * (3 + 1));
    EXPECT_EQ(stillHeld.layout, crowdHeld.layout);
    EXPECT_EQ(stillHeld.layout, manyHeld.layout);
}

TEST_F(DrawingTest, TheCopiesOfWhatIsGoneAreFreedAndTheOthersKept) {
    Resources resources;
    std::vector<std::unique_ptr<Texture>> textures;
    std::vector<GLuint> names;
    for (int index = 0; index < 4; ++index) {
        textures.push_back(std::make_unique<Texture>(Picture::Blank(2, 2)));
        names.push_back(resources.NameOf(*textures.back()));
    }
    // The first one gone and the last moved into its place, then the last gone.
    textures[0].reset();
    resources.Sweep();
    textures[3].reset();
    resources.Sweep();
    const Resources::Uploads before = resources.Counted();
    EXPECT_EQ(resources.NameOf(*textures[1]), names[1]);
    EXPECT_EQ(resources.NameOf(*textures[2]), names[2]);
    EXPECT_EQ(resources.Counted().textures, before.textures);

    // A new one, which may well be where a gone one was, gets a copy of its own.
    const Texture later(Picture::Blank(2, 2));
    EXPECT_FALSE(resources.Has(later));
    const GLuint name = resources.NameOf(later);
    EXPECT_EQ(resources.Counted().textures, before.textures + 1);
    EXPECT_TRUE(resources.Has(later));
    EXPECT_NE(name, names[1]);
    EXPECT_NE(name, names[2]);
}

TEST_F(DrawingTest, CamerasAndPortraitsDrawUprightIntoImagesOnAClearBackground) {
    Assets::AddText("pole.yaml",
                    "{materials: {main: {glow: 1}}, shapes: [{shape: box, position: [0, 0.5, 0], "
                    "color: '#FF0000'}, {shape: box, position: [0, -0.5, 0], color: '#0000FF'}]}");
    Load("components: {Renderer: {model: pole}}");
    const Object& camera = Load(
        "{position: [0, 0, -3], components: {Camera: {textureSize: [64, 64], "
        "background: clear}}}");
    const SpritePtr portrait = Field{&Assets::Data(MakeTemplate("{model: pole, yaw: 0}").Name())}.As<SpritePtr>();
    for (const auto& texture : {camera.GetComponent<Camera>()->TargetTexture(), portrait->texture}) {
        Frame frame = Frame::Collect();
        DrawList& list = frame.lists.emplace_back();
        list.AddQuad(nullptr, {{0, 0}, {100, 100}}, kGreen);
        list.AddQuad(texture.get(), {{0, 0}, {100, 100}}, kWhite);
        EXPECT_THAT(Pixel(frame, {50, 70}), Looks(kRed));
        EXPECT_THAT(Pixel(frame, {50, 30}), Looks(kBlue));
        EXPECT_THAT(Pixel(frame, {5, 50}), Looks(kGreen));
    }
}

TEST_F(DrawingTest, SolidThingsAtAlikeDistancesEachShowTheirOwnMaterialAndHideWhatIsBehind) {
    // Drawn out of their order from front to back, grouped by material, since their distances fall in one band.
    Load("{position: [0, 0, -50], components: {Camera: {fieldOfView: 20, background: black}}}");
    const std::array<std::string, 4> colors{"'#FF0000'", "'#00FF00'", "'#FF0000'", "'#0000FF'"};
    for (size_t at = 0; at < colors.size(); ++at) {
        Load(
            fmt::format("{{position: [{}, 0, 0], components: {{Renderer: {{model: {{shape: box}}, "
                        "material: {{glow: 1, color: {}}}}}}}}}",
                        -3 + 2 * static_cast<int>(at), colors[at]));
    }
    Load(
        "{position: [0, 0, 1], components: {Renderer: {model: {shape: box, size: [8, 3, 0.2]}, "
        "material: {glow: 1, color: '#00FF00'}}}}");
    RunFrames();
    EXPECT_THAT(Seen({-3, 0, 0}), Looks(kRed));
    EXPECT_THAT(Seen({-1, 0, 0}), Looks(kGreen));
    EXPECT_THAT(Seen({1, 0, 0}), Looks(kRed));
    EXPECT_THAT(Seen({3, 0, 0}), Looks(kBlue));
    EXPECT_THAT(Seen({0, 1.2F, 1}), Looks(kGreen));
    EXPECT_THAT(Seen({0, 2, 1}), Looks(kBlack));
}

TEST_F(DrawingTest, ThePiecesOfAMeshInSightAreDrawnWithTheirOwnVerticesWhenTheOthersAreLeftOut) {
    // Four boxes in one mesh, in three pieces, of which the camera sees the middle one only: it is drawn by itself,
    // from vertices in the middle of the mesh's.
    Load("{position: [0, 0, -30], components: {Camera: {fieldOfView: 10, background: black}}}");
    Load(
        "components: {Renderer: {material: {glow: 1}, model: {shapes: ["
        "{shape: box, position: [-6, 0, 0], color: '#FF0000'}, {shape: box, position: [-1.5, 0, 0], color: '#00FF00'},"
        "{shape: box, position: [1.5, 0, 0], color: '#00FF00'}, {shape: box, position: [6, 0, 0], color: "
        "'#FF0000'}]}}}");
    RunFrames();
    EXPECT_THAT(Seen({-1.5F, 0, 0}), Looks(kGreen));
    EXPECT_THAT(Seen({1.5F, 0, 0}), Looks(kGreen));
    EXPECT_THAT(Seen({0, 0, 0}), Looks(kBlack));
}

TEST_F(DrawingTest, AWorldCanvasIsHiddenByWhatStandsBeforeIt) {
    Load("{position: [0, 0, -10], components: {Camera: {background: black}}}");
    Load("{rect: {size: [4, 4]}, components: {Canvas: {world: true}, Image: {color: '#00FF00'}}}");
    Load("{position: [0, 0, -2], components: {Renderer: {model: {shape: box}, material: {glow: 1}}}}");
    RunFrames();
    EXPECT_THAT(Seen({0, 0, 0}), Looks(kWhite));
    EXPECT_THAT(Seen({1.5F, 1.5F, 0}), Looks(kGreen));
    EXPECT_THAT(Seen({0, 2.5F, 0}), Looks(kBlack));
}

TEST_F(DrawingTest, WhatAKernelWritesCanBeDrawn) {
    Assets::AddText("shaders/paint.comp", R"(
        layout(local_size_x = 1) in;
        layout(std430, binding = 1) buffer Paint { vec4 paint; };
        layout(std430, binding = 2) buffer Arguments { int counts[4]; };
        uniform vec4 added;
        void main() {
        #ifdef KERNEL_Add
            paint += added;
            counts[1] = 1;
        #endif
        })");
    Assets::AddText("shaders/cover.vert", R"(#include "cover.glsl"
        layout(std430, binding = 0) readonly buffer Paint { vec4 paint; };
        out vec4 color;
        void main() { gl_Position = vec4(CoverCorner(), 0.0, 1.0); color = paint; })");
    Assets::AddText("shaders/cover.frag", "in vec4 color; out vec4 result; void main() { result = color; }");
    const auto paint = std::make_shared<ComputeBuffer>(1, sizeof(Vec4));
    const auto arguments = std::make_shared<ComputeBuffer>(4, sizeof(int));
    paint->SetData(std::array{Vec4(1, 0, 0, 1)});
    arguments->SetData(std::array{3});

    Load("components: {Camera: {background: black}}");
    Frame frame = Frame::Collect();
    frame.views[0].procedural.push_back({.shader = "cover", .inputs = {{"Paint", paint}}, .arguments = arguments});
    EXPECT_THAT(Pixel(frame, {50, 50}), Looks(kBlack));
    ComputeShader{"paint", {{"Paint", paint}, {"Arguments", arguments}, {"added", Vec4(0, 1, 0, 0)}}}.Dispatch("Add",
                                                                                                               1);
    EXPECT_THAT(Pixel(frame, {50, 50}), Looks(Color{1, 1, 0}));
}

} // namespace
} // namespace quendrix::desktop
