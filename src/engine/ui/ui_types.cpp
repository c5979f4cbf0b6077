/*
 * Registers the interface's component types, from rectangles and graphics to layout groups and
 * controls, in the registry it is given.
 */
#include "engine/ui/ui_types.h"

#include "engine/scene/component_types.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/list_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/particle_image.h"

namespace quendrix::engine {

// A new interface component needs its header included above and a place in one of these lists to
// be registered here. The shorthand adds a second, shorter name for the rectangle.
void AddUiTypes(ComponentTypes& types) {
    types.Add<RectTransform, Canvas, CanvasGroup, Mask, Image, RawImage, ParticleImage, Label>();
    types.Add<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, LayoutElement, ContentSizeFitter>();
    types.Add<Button, EventTrigger, Toggle, ToggleGroup, Slider, TextField, ScrollView, ListView, ListCell>();
    types.AddShorthand("rect", "RectTransform");
}

} // namespace quendrix::engine
