#include "desktop/window/window.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <thread>

#include <SDL.h>
#include <unistd.h>

#include "desktop/graphics/gl_object.h"
#include "desktop/graphics/graphics.h"
#include "desktop/window/frame_pacer.h"
#include "desktop/window/presenter.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/ui/input/input.h"
#include "support/engine_test.h"
#include "support/virtual_display.h"

namespace quendrix::desktop {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using support::VirtualDisplay;

struct DragPad final : Component, PointerDragHandler {
    void OnBeginDrag(const PointerEvent& /*event*/) override {}
    void OnDrag(const PointerEvent& /*event*/) override {}
    void OnEndDrag(const PointerEvent& event) override { dragged = event.position - event.pressPosition; }

    std::optional<Vec2> dragged;
};

constexpr const char* kScene = R"(
children:
  - {name: Camera, position: [0, 3, -9], rotation: [12, 0, 0], components: {Camera: {}}}
  - name: Pitch
    components:
      Renderer:
        model:
          shapes:
            - {shape: quad, size: 60, color: grass}
            - {shape: capsule, height: 2, position: [1, 1, 0], color: alert, mirror: x}
  - name: Canvas
    components: {Canvas: {}}
    children:
      - {name: Title, rect: {position: [0, 500], size: [1000, 200]}, components: {Label: {style: title, text: "Goal ゴール هدف"}}}
      - {name: Corner, rect: {anchor: top-left, pivot: [0, 1], size: [200, 200]}, components: {Image: {sprite: app/icon}, DragPad: {}}}
      - {name: Beside, rect: {anchor: top-left, pivot: [0, 1], position: [200, 0], size: [200, 200]}, components: {Image: {sprite: app/icon}, DragPad: {}}}
)";

/// The largest difference of a channel, in levels, between what the window shows and what it captures.
int LargestDifferenceFromCapture(Window& window) {
    // Tests run side by side, each in a process of its own.
    const std::string shot =
        (std::filesystem::path(testing::TempDir()) / fmt::format("window-{}.png", getpid())).string();
    EXPECT_EQ(std::system(fmt::format("xwd -silent -name Test | convert xwd:- png:{}", shot).c_str()), 0);
    const Picture shown = Picture::ReadPng(shot);
    const Picture captured = window.Capture();
    EXPECT_EQ(shown.width, captured.width);
    EXPECT_EQ(shown.height, captured.height);
    const auto step = static_cast<size_t>(shown.format);
    int largest = 0;
    for (int y = 0; y < std::min(shown.height, captured.height); ++y) {
        for (size_t x = 0; std::cmp_less(x, std::min(shown.width, captured.width)); ++x) {
            for (size_t channel = 0; channel < 3; ++channel) {
                largest =
                    std::max(largest, std::abs(shown.Row(y)[x * step + channel] - captured.Row(y)[x * 4 + channel]));
            }
        }
    }
    return largest;
}

class WindowTest : public support::EngineTest, public testing::WithParamInterface<Window::Showing> {
protected:
    static void OnWindow(const std::string& commands) { VirtualDisplay::Do("search --name '^Test$' " + commands); }

    /// The X server works beside the test, so this waits in real time.
    bool Await(const std::function<bool()>& condition) {
        for (int tries = 0; tries < 1000 && !condition(); ++tries) {
            std::this_thread::sleep_for(10ms);
            window.DeliverEvents(App());
            RunFrames();
            window.Draw();
        }
        return condition();
    }

    VirtualDisplay display{{1280, 1024}};
    Window window{"Test", "app/icon", glm::ivec2(540, 960), GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Showing, WindowTest, testing::Values(Window::Showing::Here, Window::Showing::Ahead),
                         [](const auto& info) { return info.param == Window::Showing::Here ? "Here" : "Ahead"; });

TEST_P(WindowTest, AMouseDragLandsOnTheRightElementAtAnySize) {
    Types().Add<DragPad>();
    Object& scene = Load(kScene);
    auto& corner = *scene.Find("$Corner")->GetComponent<DragPad>();
    auto& beside = *scene.Find("$Beside")->GetComponent<DragPad>();
    const auto drag = [&](int x, int y) {
        corner.dragged = beside.dragged = std::nullopt;
        OnWindow(fmt::format("mousemove --window %1 {} {} mousedown 1 mousemove_relative 30 80 mouseup 1", x, y));
        ASSERT_TRUE(Await([&] { return corner.dragged || beside.dragged; }));
    };

    EXPECT_EQ(Screen::Size(), Vec2(540, 960));
    drag(97, 97);
    EXPECT_EQ(corner.dragged, Vec2(30, -80));
    drag(103, 3);
    EXPECT_EQ(beside.dragged, Vec2(30, -80));

    // Wider than portrait: the picture lies between bars of 265 pixels, and each pad is 50 wide.
    OnWindow("windowsize %1 800 480");
    ASSERT_TRUE(Await([] { return Screen::Size() == Vec2(270, 480); }));
    drag(265 + 47, 47);
    EXPECT_EQ(corner.dragged, Vec2(30, -80));
    drag(265 + 53, 3);
    EXPECT_EQ(beside.dragged, Vec2(30, -80));
}

TEST_P(WindowTest, KeysFocusAndSignalsReachTheApplication) {
    OnWindow("windowfocus --sync %1");
    VirtualDisplay::Do("key Escape");
    EXPECT_TRUE(Await([] { return Input::WasKeyPressed(Key::Back); }));

    OnWindow("windowunmap %1");
    EXPECT_TRUE(Await([] { return !Application::HasFocus() && Application::IsPaused(); }));
    OnWindow("windowmap --sync %1 windowfocus %1");
    EXPECT_TRUE(Await([] { return Application::HasFocus() && !Application::IsPaused(); }));

    const auto frames = Time::FrameCount();
    Application::On(Phase::Update).Subscribe(this, [&] {
        if (Time::FrameCount() == frames + 3) {
            std::raise(SIGTERM);
        }
    });
    window.Run(App());
    EXPECT_EQ(Time::FrameCount(), frames + 3);
}

// Whether the window composes its pictures on the game's thread or on a thread of its own, from layers drawn ahead,
// what it shows is what an offscreen capture draws, and each picture is told as shown once, in order, after it was.
TEST_P(WindowTest, ShowsWhatACaptureDrawsAndTellsEachPictureOnceShown) {
    Types().Add<DragPad>();
    Load(kScene);
    std::vector<std::chrono::steady_clock::time_point> rendered;
    std::size_t presented = 0;
    std::size_t early = 0;
    window.Rendering().Subscribe(this, [&] { rendered.push_back(std::chrono::steady_clock::now()); });
    window.Presented().Subscribe(this, [&] {
        early += presented >= rendered.size() || window.LastShown() < rendered[presented] ? 1 : 0;
        ++presented;
    });
    for (int frame = 0; frame < 8; ++frame) {
        RunFrames();
        window.Render();
        EXPECT_GE(presented + 1, rendered.size()) << "No more than one picture waits to be shown";
    }
    window.Present();
    EXPECT_EQ(presented, rendered.size());
    EXPECT_EQ(early, 0);
    window.Present();
    EXPECT_EQ(presented, rendered.size()) << "A picture shown already is not told again";
    EXPECT_LE(LargestDifferenceFromCapture(window), 1) << "The largest difference of a channel, in levels";
}

// A window opened at the lowest quality, which smooths nothing and draws no shadows.
class LowQualityWindowTest : public support::EngineTest, public testing::WithParamInterface<Window::Showing> {
protected:
    static bool SetLowQuality() {
        Screen::SetQualityLevel(Screen::kLowQuality);
        return true;
    }

    bool _low = SetLowQuality();
    VirtualDisplay display{{1280, 1024}};
    Window window{"Test", "app/icon", glm::ivec2(540, 960), GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Showing, LowQualityWindowTest, testing::Values(Window::Showing::Here, Window::Showing::Ahead),
                         [](const auto& info) { return info.param == Window::Showing::Here ? "Here" : "Ahead"; });

TEST_P(LowQualityWindowTest, BuildsWhatANewQualityDrawsWithInTheFrameThatSetsItAndNoneAfterIt) {
    Types().Add<DragPad>();
    Object& camera = *Load(kScene).Find("Camera");
    const Programs& programs = window.Drawing().Shaders();
    const auto draw = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            window.Render();
        }
        window.Present();
    };
    draw(3);
    if (GetParam() == Window::Showing::Ahead) {
        EXPECT_FALSE(Compositor::Built(programs, {.smoothed = true, .overlaid = true}));
    }
    EXPECT_FALSE(programs.Has("shadow"));

    // Set in a menu drawn whole, as a settings screen is, which composes no scene.
    camera.SetActive(false);
    Screen::SetQualityLevel(Screen::kMediumQuality);
    draw(1);
    for (const Compositor::Way& way : window.Drawing().Ways()) {
        EXPECT_TRUE(Compositor::Built(programs, way)) << way.smoothed << way.overlaid;
    }
    EXPECT_TRUE(programs.Has("shadow"));
    draw(2);
    const int64_t built = window.Drawing().Counted().programs;
    camera.SetActive(true);
    draw(4);
    ASSERT_FALSE(Frame::Collect().views.at(0).shadows.empty());
    EXPECT_EQ(window.Drawing().Counted().programs, built) << "Programs built once the scene was drawn again";
    // A picture composed in the way of the quality before would show hard edges where the capture smooths them.
    EXPECT_LE(LargestDifferenceFromCapture(window), 1) << "The largest difference of a channel, in levels";
}

// A scene drawn while the picture before is still to be shown goes into the other of two pictures, so that what is
// composed and shown is never drawn into meanwhile. A game that waits for each picture to be shown before the next
// frame, as a paced one does while it keeps up, needs only the one.
class AheadWindowTest : public support::EngineTest {
protected:
    VirtualDisplay display{{1280, 1024}};
    Window window{"Test", "app/icon", glm::ivec2(540, 960), Window::Showing::Ahead};
};

TEST_F(AheadWindowTest, DrawsTheSceneIntoASecondPictureOnlyWhileThePictureBeforeIsUnshown) {
    Types().Add<DragPad>();
    Load(kScene);
    const auto composedFrom = [&](const std::function<void()>& frame, int frames = 6) {
        std::vector<uint32_t> pictures;
        for (int count = 0; count < frames; ++count) {
            RunFrames();
            frame();
            pictures.push_back(window.LastComposed());
        }
        window.Present();
        return pictures;
    };

    const std::vector<uint32_t> waited = composedFrom([&] { window.Draw(); });
    EXPECT_EQ(std::set(waited.begin(), waited.end()).size(), 1);
    const std::vector<uint32_t> ahead = composedFrom([&] { window.Render(); });
    for (std::size_t at = 1; at < ahead.size(); ++at) {
        EXPECT_NE(ahead[at], ahead[at - 1]) << "Frame " << at << " drew into the picture still to be shown";
    }
    EXPECT_EQ(std::set(ahead.begin(), ahead.end()).size(), 2);
    // A second of frames that each waited lets the second picture go, and the next frame drawn ahead makes it anew.
    const std::vector<uint32_t> settled = composedFrom([&] { window.Draw(); }, 61);
    const uint32_t spare = ahead.back() == settled.back() ? ahead.rbegin()[1] : ahead.back();
    EXPECT_FALSE(glIsTexture(spare));
    const std::vector<uint32_t> again = composedFrom([&] { window.Render(); });
    EXPECT_EQ(std::set(again.begin(), again.end()).size(), 2);

    // Paced slowly enough that each picture is shown before the next frame is due.
    const int rate = Time::TargetFrameRate();
    Time::SetTargetFrameRate(10);
    std::vector<uint32_t> paced;
    window.Rendering().Subscribe(this, [&] { paced.push_back(window.LastComposed()); });
    const auto frames = Time::FrameCount();
    Application::On(Phase::Update).Subscribe(this, [&] {
        if (Time::FrameCount() == frames + 5) {
            std::raise(SIGTERM);
        }
    });
    window.Run(App());
    Time::SetTargetFrameRate(rate);
    ASSERT_GE(paced.size(), 4);
    EXPECT_EQ(std::set(paced.begin() + 1, paced.end()).size(), 1);
}

// A paced window draws into the window itself, with the one context current on this thread, and has shown each
// picture by the time `Render` returns: nothing is drawn ahead, so the scene needs no second picture.
class HereWindowTest : public support::EngineTest {
protected:
    VirtualDisplay display{{1280, 1024}};
    Window window{"Test", "app/icon", glm::ivec2(540, 960)};
};

TEST_F(HereWindowTest, ShowsEachPictureBeforeRenderReturnsWithOneContextAndOneScenePicture) {
    Types().Add<DragPad>();
    Load(kScene);
    ASSERT_NE(SDL_GL_GetCurrentWindow(), nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(SDL_GL_GetCurrentWindow()), "Test") << "The context current here shows the window";
    std::size_t presented = 0;
    window.Presented().Subscribe(this, [&] { ++presented; });
    std::set<uint32_t> composedFrom;
    for (std::size_t frame = 1; frame <= 6; ++frame) {
        RunFrames();
        const auto before = std::chrono::steady_clock::now();
        window.Render();
        EXPECT_EQ(presented, frame) << "Shown and told before Render returned";
        EXPECT_GE(window.LastShown(), before);
        composedFrom.insert(window.LastComposed());
    }
    EXPECT_EQ(window.Overlapped(), 0);
    EXPECT_EQ(composedFrom.size(), 1);
    EXPECT_LE(LargestDifferenceFromCapture(window), 1) << "The largest difference of a channel, in levels";
}

// A presenting thread that cannot show is told of once, where the game's thread waits for it, and then waits no more.
using PresenterTest = support::EngineTest;

TEST_F(PresenterTest, TellsItsFailureOnceAndNeverHangsTheDrawing) {
    const GlContext context;
    // The drawing context is current on this thread, so the presenting thread cannot take it.
    Programs programs;
    Presenter presenter(context.Window(), context.Drawing(), programs, {});
    presenter.Show({.filled = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)});
    EXPECT_THAT([&] { presenter.WaitShown(1); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("could not show a picture")));
    presenter.Show({.filled = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)});
    presenter.WaitShown(2);
    EXPECT_EQ(presenter.Shown(), 0);
}

using NoDisplayTest = support::EngineTest;

TEST_F(NoDisplayTest, TheWindowSaysSo) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_THAT([] { Window("Test", "app/icon", std::nullopt); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
}

TEST(FramePacerTest, KeepsAnEvenBeatAndDoesNotRaceAfterAStall) {
    FramePacer pacer;
    const FramePacer::TimePoint start(100s);
    pacer.NextFrameDue(start, 50);
    EXPECT_EQ(pacer.NextFrameDue(start + 3ms, 50), start + 20ms);
    EXPECT_EQ(pacer.NextFrameDue(start + 37ms, 50), start + 40ms);
    EXPECT_EQ(pacer.NextFrameDue(start + 500ms, 50), start + 500ms);
    EXPECT_EQ(pacer.NextFrameDue(start + 501ms, 50), start + 520ms);
    EXPECT_EQ(pacer.NextFrameDue(start + 521ms, 0), start + 521ms);
}

} // namespace
} // namespace quendrix::desktop
