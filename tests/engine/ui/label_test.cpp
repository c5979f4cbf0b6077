/*
 * Checks a label's text, fitted size, links and painted quads, with labels loaded from a small
 * scene on a canvas. Text comes either from a localized term or from SetText, and the fitted size
 * follows from the text, the style and the rectangle. Most results are read straight after a
 * change; those that depend on layout or screen position are read after a frame has run.
 */
#include "engine/ui/label.h"

#include "engine/assets/assets.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/text/font.h"
#include "engine/text/localization_params_manager.h"
#include "support/engine_test.h"

namespace quendrix::engine {
namespace {

class LabelTest : public support::EngineTest {
protected:
    Label& MakeLabel(const std::string& fields, const std::string& otherComponents = "") {
        // Doubled braces are literal ones for fmt, so the fields land inside the Label's own
        // braces. With no other components a trailing comma remains, which YAML accepts in a flow
        // mapping.
        return *Load(fmt::format("{{name: Screen, components: {{Canvas: {{}}}}, children: [{{name: Label, rect: "
                                 "{{anchor: center, size: [400, 110]}}, components: {{Label: {{{}}}, {}}}}}]}}",
                                 fields, otherComponents))
                    .GetComponentInChildren<Label>();
    }
};

TEST_F(LabelTest, FollowsTheLanguageAndItsParametersAlsoWhileOffUntilGivenAText) {
    Assets::AddText("terms/en/test.yaml", R"(Test/Level: "Level {[Level]}")");
    Assets::AddText("terms/de/test.yaml", R"(Test/Level: "Stufe {[Level]}")");
    Label& label = MakeLabel("term: Test/Level", "LocalizationParamsManager: {local: true}");

    label.GetComponent<LocalizationParamsManager>()->SetParameterValue("Level", "7");
    EXPECT_EQ(label.Text(), "Level 7");
    label.GetObject().SetActive(false);
    // The label is inactive here, yet its text has to be in the new language at once, with the
    // parameter still filled in.
    Localization::SetLanguageCode("de");
    EXPECT_EQ(label.Text(), "Stufe 7");

    label.GetObject().SetActive(true);
    // A text set by hand cuts the tie to the term, so later language changes leave it alone.
    label.SetText("Mine");
    Localization::SetLanguageCode("en");
    EXPECT_EQ(label.Text(), "Mine");
}

TEST_F(LabelTest, ShrinksToItsRectangleAndOwnsUpWhenThatIsNotEnough) {
    Label& label = MakeLabel("style: button, text: Play");
    EXPECT_EQ(label.FittedFontSize(), 64);

    label.SetText("Weltmeisterschaft");
    EXPECT_LT(label.FittedFontSize(), 64);
    EXPECT_FALSE(label.Overflows());

    label.GetRectTransform().SetSize({200, 50});
    // 32 is the smallest size this style allows: the word is still too big there, and the label
    // says so instead of shrinking on. Lowering the limit to 10 gives it room.
    EXPECT_EQ(label.FittedFontSize(), 32);
    EXPECT_TRUE(label.Overflows());
    label.SetFontSizeRange(10, 64);
    EXPECT_FALSE(label.Overflows());
}

TEST_F(LabelTest, AFitterFollowsTheTextAndPlainTextCannotGrowItselfWithTags) {
    Label& label = MakeLabel("fontSize: 25, sizeScale: 2", "ContentSizeFitter: {width: true, height: true}");
    label.SetText("<size=100>1,000</size>");
    RunFrames();
    // The scale applies to sizes in tags as well: 100 times 2 is 200, and a line is 1.2 times its
    // font size high.
    EXPECT_FLOAT_EQ(label.GetRectTransform().Height(), 1.2F * 200);
    EXPECT_FALSE(label.Overflows());

    label.SetRichText(false);
    RunFrames();
    // With rich text off the tag is shown as letters, so the label's own 25 times 2 counts.
    EXPECT_FLOAT_EQ(label.GetRectTransform().Height(), 1.2F * 50);
}

TEST_F(LabelTest, FindsALinkOnlyUnderItsOwnLetters) {
    const Label& label = MakeLabel(R"(text: 'MM<link="policy">MM</link>')");
    RunFrames();
    // Four equal letters are centred on the screen, so the middle lies between the second and the
    // third, exactly where the link begins.
    const Vec2 centre = Screen::Size() / 2.0F;

    EXPECT_EQ(label.LinkAt(centre + Vec2(5, 0)), "policy");
    EXPECT_EQ(label.LinkAt(centre - Vec2(5, 0)), std::nullopt);
    EXPECT_EQ(label.LinkAt(centre + Vec2(5, 40)), std::nullopt);
}

TEST_F(LabelTest, PaintsShadowsThenOutlinesThenLettersInOneBatch) {
    Label& label = MakeLabel(R"(style: title, text: 'A <color=#FF0000>B</color>')");
    label.SetShadowColor(kBlack);
    DrawList list;
    label.Paint(list, label.GetRectTransform().LocalRect(), kWhite);

    std::vector<Color> colors;
    // Each quad has four corners of one colour, so the first stands for all of them.
    for (std::size_t corner = 0; corner < list.Vertices().size(); corner += 4) {
        colors.push_back(list.Vertices()[corner].color);
    }
    const Color ink = label.Effects().outlineColor;
    // Six quads for two letters, as the space has none. All shadows come before all outlines, and
    // all outlines before the letters, so one letter's border cannot cover its neighbour.
    EXPECT_THAT(colors, testing::ElementsAre(kBlack, kBlack, ink, ink, kWhite, Color{1, 0, 0}));
    EXPECT_EQ(list.Batches().size(), 1U);
}

TEST_F(LabelTest, EveryStyleHasAFaceForEveryScript) {
    const std::u32string_view letters = U"Ağß€Яع試コ승ช";
    // Walks the styles in the data, so a newly added style is checked without touching this test.
    for (const DataNode& entry : Assets::Data("text/styles").children) {
        // Choose answers with one choice per letter, in the same order, which is why both share an
        // index.
        const auto choices = Font::Load(Field{&entry}.As<TextStyle>().font).Choose(letters);
        for (std::size_t i = 0; i < letters.size(); ++i) {
            EXPECT_TRUE(choices[i].face->Has(letters[i])) << entry.key << ' ' << i;
        }
    }
    EXPECT_THROW(MakeLabel("style: nothing"), AssetError);
    EXPECT_THROW(MakeLabel("font: nothing"), AssetError);
}

} // namespace
} // namespace quendrix::engine
