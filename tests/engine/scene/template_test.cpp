/*
 * Checks how YAML templates become trees of objects: including one file in another, overriding
 * parts of it, resolving references and refusing mistakes. The fixture registers two component
 * types and a small shop template, which the first test includes twice in a street, once as it is
 * and once changed. Fields are read through each type's Describe, and a file that fails has to
 * leave no object behind.
 */
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace quendrix::engine {
namespace {

// The values are not consecutive, so a name has to lead to its value and not to its place in the
// list.
enum class Corner { TopLeft, BottomRight = 7 };

// Not a component but an asset of its own, which a sign names by file and shares.
struct Palette {
    void Describe(Fields& fields) { fields.Required("colors", colors); }
    std::map<Corner, Color> colors;
};

struct Sign : Component {
    void Describe(Fields& fields) override {
        fields.Required("size", size);
        fields.Optional("target", target);
        fields.Optional("twin", twin);
        fields.Optional("corner", corner);
        fields.Optional("palette", palette);
    }

    int size = 0;
    Ref<Object> target;
    Ref<Sign> twin;
    Corner corner = Corner::TopLeft;
    std::shared_ptr<const Palette> palette;
};

// Takes over the fields of Sign, so an override can put it in place of one and keep what was
// already set.
struct NeonSign : Sign {};

class TemplateTest : public support::EngineTest {
protected:
    TemplateTest() {
        // The templates name these types, so they must be known before anything is instantiated.
        Types().Add<Sign, NeonSign>();
        Assets::AddText("shop.yaml", R"(
name: Shop
children:
  - {name: Door, children: [{name: Plate, components: {Sign: {size: 1, target: /Bell, corner: bottom-right}}}]}
  - {name: Bell}
  - {name: Mat}
)");
    }
};

TEST_F(TemplateTest, AnIncludeIsOverriddenFieldByFieldAndEachFileKeepsItsOwnRoot) {
    Assets::AddText("warm.yaml", "colors: {bottom-right: '#FF000080'}");
    Object& street = Load(R"(
name: Street
children:
  - {name: Bell}
  - {name: Bakery, template: shop}
  - name: Bar
    template: shop
    children: [{name: Step, before: Bell}]
    overrides:
      Mat: remove
      $Plate: {NeonSign: {replaces: Sign, size: 2, twin: $Bakery/Door/Plate, palette: warm}}
)");
    const Sign& bakery = *street.Find("Bakery")->GetComponentInChildren<Sign>();
    const Sign& bar = *street.Find("Bar")->GetComponentInChildren<NeonSign>();

    EXPECT_EQ(bakery.size, 1);
    EXPECT_EQ(bar.size, 2);
    // The override leaves the corner out, so the value from the shop file carries over to the new
    // type.
    EXPECT_EQ(bar.corner, Corner::BottomRight);
    // The leading slash in the shop file means that file's own root, so the bell is the bar's and
    // not the one directly in the street.
    EXPECT_EQ(bar.target->Path(), "Street/Bar/Bell");
    // The override belongs to the street file, so its reference can reach into the other shop.
    EXPECT_EQ(bar.twin, &bakery);
    EXPECT_EQ(bar.palette, Assets::Load<Palette>("warm"));
    // The last two hex digits are alpha: 80 is 128 out of 255.
    EXPECT_EQ(bar.palette->colors.at(Corner::BottomRight), (Color{1, 0, 0, 128.0F / 255}));
    EXPECT_EQ(street.Find("Bar/Mat"), nullptr);
    // Door comes first, and Step was placed before Bell, which gives it index 1.
    EXPECT_EQ(street.Find("Bar/Step")->SiblingIndex(), 1);
}

TEST_F(TemplateTest, AMistakeIsRefusedWithFileAndLineAndLeavesNothingBehind) {
    const std::pair<std::string, std::string> cases[] = {
        {"components: {Sing: {}}", "unknown component type 'Sing'"},
        {"components: {Sign: {size: 1, sise: 2}}", "unknown field 'sise'"},
        {"components: {Sign: {}}", "the field 'size' is missing"},
        {"components: {Sign: {size: big}}", "expected a whole number, not 'big'"},
        {"components: {Sign: {size: 1, target: ./Nothing}}", "'./Nothing' does not name exactly one object"},
        {"components: {Sign: {size: 1, corner: middle}}", "'middle' is not one of TopLeft, BottomRight"},
        {"children: [{name: A}, {Sign: {size: 1, twin: ../A}}]", "'../A' has no Sign"},
        {"children: [{name: A}, {name: A, Sign: {size: 1, target: $A}}]", "'$A' does not name exactly one object"},
        {"children: [{template: shop, overrides: {Roof: remove}}]", "'Roof' does not name exactly one object"},
        {"template: ../outside", "there is no asset '../outside'"},
        {"layer: Attic", "there is no layer 'Attic'"},
        {"name: Again", "'name' is given twice"},
        {"position: [1, 2", "end of sequence flow not found"}};
    for (const auto& [yaml, problem] : cases) {
        const Template broken = MakeTemplate("name: Broken\n" + yaml);
        EXPECT_THAT([&] { broken.Instantiate(); },
                    ::testing::ThrowsMessage<AssetError>(broken.Name() + ".yaml:2: " + problem));
    }
    // Several cases fail after objects may have been made, so any leftover would show up as a
    // root.
    EXPECT_THAT(Scene::Roots(), ::testing::IsEmpty());
}

TEST_F(TemplateTest, ATemplateThatIncludesItselfIsRefused) {
    Assets::AddText("loop.yaml", "children: [{template: loop}]");
    EXPECT_THROW(Template("loop").Instantiate(), AssetError);
}

} // namespace
} // namespace quendrix::engine
