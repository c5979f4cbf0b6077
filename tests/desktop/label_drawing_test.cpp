/*
 * Draws one huge red letter with a green outline offscreen and sorts the pixels of the picture's
 * middle row by color, which shows whether the outline has its stated width and sharp edges.
 */
#include "desktop/window/offscreen.h"
#include "support/engine_test.h"

namespace quendrix::desktop {
namespace {

using LabelDrawing = support::EngineTest;

TEST_F(LabelDrawing, AHugeLetterHasASharpOutlineOfTheStatedWidth) {
    // The screen is half the canvas, so the outline is 25 pixels wide.
    Load(R"(
name: Screen
components:
  Canvas: {}
  Label: {text: I, fontSize: 500, color: "#FF0000", outline: 0.1, outlineColor: "#00FF00"}
)");
    RunFrames();
    const engine::Picture picture = Offscreen().Capture();

    int letter = 0;
    int outline = 0;
    int blurred = 0;
    for (int x = 0; x < picture.width; ++x) {
        const engine::Color pixel = picture.At(x, picture.height / 2);
        letter += pixel.r > 0.95F && pixel.g < 0.05F ? 1 : 0;
        outline += pixel.g > 0.95F && pixel.r < 0.05F ? 1 : 0;
        // Letter and outline both lack blue, so a pixel without blue but with at least 0.05 of red
        // and of green is a mix of the two.
        blurred += pixel.b < 0.01F && std::min(pixel.r, pixel.g) >= 0.05F ? 1 : 0;
    }
    EXPECT_GT(letter, 20);
    EXPECT_NEAR(outline, 2 * 25, 3);
    EXPECT_LE(blurred, 4) << "more than a pixel for each of the four edges";
}

} // namespace
} // namespace quendrix::desktop
