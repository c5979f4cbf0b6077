#include "engine/ui/canvas.h"

#include "engine/core/application.h"
#include "engine/render/screen.h"

namespace quendrix::engine {
namespace {

/// Orders objects as a depth-first walk of the scene meets them.
std::vector<int> PlaceInHierarchy(const Object& object) {
    std::vector<int> place = object.Parent() != nullptr ? PlaceInHierarchy(*object.Parent()) : std::vector<int>();
    place.push_back(object.SiblingIndex());
    return place;
}

} // namespace

/// Every canvas, active or not, so that all of them follow the screen's size.
struct Canvas::Registry : Tracked {
    Registry() { Application::On(Phase::Begin).Subscribe(this, &Registry::FollowScreen); }

    void FollowScreen() {
        if (std::exchange(screenSize, Screen::Size()) == Screen::Size()) {
            return;
        }
        for (const Ref<Canvas>& canvas : canvases) {
            if (canvas) {
                canvas->GetRectTransform().Refresh();
            }
        }
    }

    std::vector<Ref<Canvas>> canvases;
    Vec2 screenSize = Screen::Size();
};

float Canvas::ScaleFactor() {
    const Vec2 scales = glm::max(Screen::Size(), Vec2(1)) / kDesignSize;
    return std::min(scales.x, scales.y);
}

Rect Canvas::ScreenRect() {
    return {ScreenToWorld(Vec2(0)), ScreenToWorld(Screen::Size())};
}

Vec2 Canvas::ScreenToWorld(const Vec2& screenPoint) {
    return (screenPoint - Screen::Size() / 2.0F) / ScaleFactor();
}

Vec2 Canvas::WorldToScreen(const Vec2& worldPoint) {
    return worldPoint * ScaleFactor() + Screen::Size() / 2.0F;
}

std::vector<const Canvas*> Canvas::Sorted() {
    std::vector<const Canvas*> sorted;
    for (const Ref<Canvas>& canvas : State<Registry>().canvases) {
        if (canvas && canvas->IsShown() && canvas->SortsItself()) {
            sorted.push_back(canvas.Get());
        }
    }
    std::ranges::sort(sorted, [](const Canvas* a, const Canvas* b) {
        return a->_sortingOrder != b->_sortingOrder
                   ? a->_sortingOrder < b->_sortingOrder
                   : PlaceInHierarchy(a->GetObject()) < PlaceInHierarchy(b->GetObject());
    });
    return sorted;
}

void Canvas::Describe(Fields& fields) {
    _overrideSorting = fields.Optional("sortingOrder", _sortingOrder);
    fields.Optional("overrideSorting", _overrideSorting);
    fields.Optional("takesTaps", _takesTaps);
    fields.Optional("world", _world);
    fields.Optional("onTop", _onTop);
}

void Canvas::OnLoaded() {
    UiElement::OnLoaded();
    auto& canvases = State<Registry>().canvases;
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    canvases.emplace_back(this);
}

bool Canvas::IsOutermost() const {
    const Object* parent = GetObject().Parent();
    return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

bool Canvas::IsShown() const {
    return IsActiveAndEnabled() && (IsOutermost() || GetObject().Parent()->GetComponentInParent<Canvas>()->IsShown());
}

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional("alpha", _alpha);
    fields.Optional("interactable", _interactable);
    fields.Optional("blocksTaps", _blocksTaps);
}

} // namespace quendrix::engine
