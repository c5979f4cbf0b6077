#include "app/frame_log.h"

#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "desktop/window/window.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_file.h"
#include "support/game/game_test.h"
#include "support/virtual_display.h"

namespace quendrix::app {
namespace {

using testing::ElementsAre;

class FrameLogTest : public support::GameTest {
protected:
    ~FrameLogTest() override {
        _window.reset();
        Quit();
    }

    void BeforeStart() override {
        _window = std::make_unique<desktop::Window>("Test", "app/icon", glm::ivec2(540, 960));
    }

    /// The log's lines, each cut at its tabs.
    static std::vector<std::vector<std::string>> Lines(const std::filesystem::path& file) {
        std::vector<std::vector<std::string>> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            std::vector<std::string>& cells = lines.emplace_back();
            for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
                end = line.find('\t', start);
                cells.push_back(line.substr(start, end == std::string::npos ? end : end - start));
            }
        }
        return lines;
    }

    support::VirtualDisplay _display{{540, 960}};
    std::unique_ptr<desktop::Window> _window;
    support::TemporaryDirectory _logs;
};

// Each frame that the window draws is a line as it ends, with what happened in it and only in it.
TEST_F(FrameLogTest, WritesALineForEachFrameDrawnWithWhatHappenedInIt) {
    Launch();
    // What the game commits by itself as it starts is left out.
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames();
        _window->Draw();
    }
    const std::filesystem::path file = _logs.Path() / "frames.tsv";
    FrameLog log(file, *_window);
    std::vector<std::string> commits;
    for (int frame = 0; frame < 4; ++frame) {
        if (frame == 2) {
            engine::Preferences::Plain().SetInt("frame", frame);
            ASSERT_TRUE(engine::SaveFile::Commit());
        }
        RunFrames();
        _window->Draw();
        // Written before the next frame starts, as a killed game would have left it.
        ASSERT_EQ(Lines(file).size(), frame + 2);
    }

    const auto lines = Lines(file);
    const auto& header = lines.front();
    const auto column = [&](std::string_view name) {
        return static_cast<std::size_t>(std::ranges::find(header, name) - header.begin());
    };
    ASSERT_LT(column("levels"), header.size());
    double last = 0;
    for (std::size_t at = 1; at < lines.size(); ++at) {
        ASSERT_EQ(lines[at].size(), header.size());
        EXPECT_EQ(lines[at][column("frame")], std::to_string(at - 1));
        const double rendered = std::stod(lines[at][column("rendered_ms")]);
        EXPECT_GT(rendered, last);
        last = rendered;
        EXPECT_GE(std::stod(lines[at][column("work_ms")]), std::stod(lines[at][column("own_ms")]));
        commits.push_back(lines[at][column("commits")]);
    }
    EXPECT_THAT(commits, ElementsAre("0", "0", "1", "0"));
}

} // namespace
} // namespace quendrix::app
