/*
 * Turns a command line into one PNG. `Declare` binds the options to a `Request`, `TakeAll` calls
 * `Take` for each asset and tiles the results, and `Take` runs a new game on a virtual clock, so
 * the time that passes in a picture doesn't depend on the speed of the machine.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/console_log.h"
#include "app/game.h"
#include "desktop/window/offscreen.h"
#include "engine/render/frame.h"
#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "studio.h"

namespace {

using namespace quendrix;

constexpr double kFrameTime = 1.0 / 60;

struct Request {
    std::vector<std::string> assets;
    std::vector<std::filesystem::path> assetRoots;
    std::filesystem::path out = "view.png";
    // When unset, `TakeAll` chooses by the number of assets: one large portrait picture, or small
    // squares for a sheet.
    std::optional<glm::ivec2> size;
    std::string language;
    double seconds = 0.1;
    int quality = engine::Screen::kHighQuality;
    tools::Shot shot;
};

// The stored callback writes through `point` during parsing, so the optional must outlive the
// parser. It stays empty if the option is not given, which is how `Stage` knows to choose for
// itself.
void AddPoint(CLI::App& parser, const std::string& name, std::optional<engine::Vec3>& point, const std::string& help) {
    const auto store = [&point](const std::array<float, 3>& xyz) { point = {xyz[0], xyz[1], xyz[2]}; };
    parser.add_option_function<std::array<float, 3>>(name, store, help)->delimiter(',')->type_name("X,Y,Z");
}

void Declare(CLI::App& parser, Request& request) {
    tools::Shot& shot = request.shot;
    parser.add_option("assets", request.assets, "Templates or models, by name; several make a sheet")->required();
    parser.add_option("--out", request.out, "The PNG file to write");
    parser.add_option_function<std::string>(
        "--size", [&](const std::string& text) { request.size = app::ParseSize(text); }, "Of each picture, as WxH");
    // One value per `--root`, or the option would swallow the asset names after it: in `--root
    // mods lamp`, `lamp` stays an asset. Repeat the option to add more folders.
    parser.add_option("--root", request.assetRoots, "Look for assets in this folder first")->allow_extra_args(false);
    parser.add_option("--seconds", request.seconds, "Let this much time pass first");
    parser.add_option("--language", request.language, "By its code");
    parser.add_option("--quality", request.quality, "0, 1 or 2");
    parser.add_option("--show", shot.shown, "Switch on objects, by path")->delimiter(',')->allow_extra_args(false);
    parser.add_option("--hide", shot.hidden, "Switch off objects, by path")->delimiter(',')->allow_extra_args(false);
    AddPoint(parser, "--from", shot.from, "Where the camera stands; without it, it frames the subject");
    AddPoint(parser, "--at", shot.at, "What the camera looks at");
    parser.add_option("--yaw", shot.yaw, "Degrees round from the subject's front");
    parser.add_option("--pitch", shot.pitch, "Degrees up from level");
    parser.add_option("--fov", shot.fieldOfView, "The vertical field of view");
    parser.add_option("--sky", shot.sky, "A sky, by name");
    parser.add_option("--material", shot.material, "Give every renderer this main material");
    parser.add_flag("--ground", shot.ground, "Lay grass at y = 0");
}

// Counts what is submitted, not distinct meshes: a 12-triangle mesh in both the opaque and the
// shadow list of one view gives 24 triangles in 2 draws.
void PrintLoad(const std::string& asset) {
    size_t draws = 0;
    size_t triangles = 0;
    for (const engine::View& view : engine::Frame::Collect().views) {
        for (const auto* items : {&view.opaque, &view.shadows, &view.blended}) {
            draws += items->size();
            for (const engine::DrawItem& item : *items) {
                triangles += item.mesh->Shape().indices.size() / 3;
            }
        }
    }
    fmt::print("{}: {} triangles in {} draws\n", asset, triangles, draws);
}

engine::Picture Take(const std::string& asset, const glm::ivec2& size, const Request& request) {
    const auto clock = std::make_shared<engine::VirtualClock>();
    app::Game game({.assetRoots = request.assetRoots}, clock);
    app::PrintLogToConsole();
    engine::Screen::SetDisplay(size.x, size.y, engine::Screen::Dpi());
    engine::Screen::SetQualityLevel(request.quality);
    if (!request.language.empty()) {
        engine::Localization::SetLanguageCode(request.language);
    }
    // Declared after `game`, so it is destroyed first, while the game still exists.
    desktop::Offscreen offscreen;
    tools::Stage(asset, request.shot);
    // Rounds up to whole frames: 0.11 seconds is 6.6 frames, so 7 are run. Zero seconds runs none.
    for (int frame = 0; frame < engine::CeilToInt(request.seconds / kFrameTime); ++frame) {
        clock->Advance(kFrameTime);
        game.Application().RunFrame();
    }
    PrintLoad(asset);
    return offscreen.Capture();
}

engine::Picture TakeAll(const Request& request) {
    const int count = static_cast<int>(request.assets.size());
    const glm::ivec2 size = request.size.value_or(count == 1 ? glm::ivec2(540, 960) : glm::ivec2(240));
    // Picks columns that make the sheet roughly square. Five 240x240 pictures give sqrt(5) = 2.24,
    // so 3 columns, and the rounded-up division below gives 2 rows, a 720x480 sheet. The cap
    // matters for tall pictures: two of 100x400 would ask for 3 columns and leave one empty.
    const int columns = std::min(count, engine::CeilToInt(std::sqrt(1.0 * count * size.y / size.x)));
    auto sheet = engine::Picture::Blank(columns * size.x, (count + columns - 1) / columns * size.y);
    for (int i = 0; i < count; ++i) {
        const engine::Picture picture = Take(request.assets[i], size, request);
        for (int y = 0; y < size.y; ++y) {
            // Cells fill left to right, then down: with 3 columns, picture 4 goes to row 1, column
            // 1. The offset along a row is in bytes, so every picture must have exactly the width
            // of a cell.
            std::copy_n(picture.Row(y), picture.RowBytes(),
                        sheet.Row(i / columns * size.y + y) + i % columns * picture.RowBytes());
        }
    }
    return sheet;
}

} // namespace

// The macro returns from `main` itself on help or a parse error. Other exceptions, such as an
// unknown object path from `Stage`, end in the handler below, before any PNG is written.
int main(int argc, char** argv) try {
    Request request;
    CLI::App parser("Draws templates, screens and models to a picture. It needs no display.", "quendrix_view");
    Declare(parser, request);
    CLI11_PARSE(parser, argc, argv);
    // Appended after the folders from `--root`, which keeps those at the front of the list.
    std::ranges::copy(app::DefaultAssetRoots(), std::back_inserter(request.assetRoots));
    TakeAll(request).WritePng(request.out);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "quendrix_view: {}\n", error.what());
    return EXIT_FAILURE;
}
