#include "engine/ui/canvas_drawing.h"

#include "engine/ui/controls/selectable.h"
#include "engine/ui/hierarchy.h"
#include "engine/ui/image.h"

namespace quendrix::engine {
namespace {

/// What an object does to the colours on and below it.
Color TintOf(const Object& object) {
    const auto* control = object.GetComponent<Selectable>();
    Color tint = control != nullptr ? control->Tint() : kWhite;
    if (const auto* group = EnabledComponent<CanvasGroup>(object)) {
        tint.a *= group->Alpha();
    }
    return tint;
}

Color TintFromAbove(const Object& object) {
    const Object* parent = object.Parent();
    return parent != nullptr ? TintOf(*parent) * TintFromAbove(*parent) : kWhite;
}

class CanvasPainter {
public:
    CanvasPainter(DrawList& list, const Mat4& worldToList) : _list(list), _worldToList(worldToList) {}

    void Paint(const Object& object, const Color& tintFromAbove) {
        const Color tint = tintFromAbove * TintOf(object);
        if (tint.a <= 0) {
            return;
        }
        const auto* mask = EnabledComponent<Mask>(object);
        if (mask == nullptr || mask->ShowsImage()) {
            PaintGraphics(object, tint);
        }
        if (mask != nullptr) {
            Push(*mask);
        }
        for (int index = 0; index < object.ChildCount(); ++index) {
            if (FollowsParentCanvas(object.Child(index))) {
                Paint(object.Child(index), tint);
            }
        }
        if (mask != nullptr) {
            _list.Pop();
        }
    }

private:
    void PaintGraphics(const Object& object, const Color& tint) {
        for (const Graphic* graphic : object.GetComponents<Graphic>()) {
            const Color color = graphic->Color() * tint;
            const Rect rect = graphic->GetRectTransform().LocalRect();
            if (graphic->IsEnabled() && color.a > 0 && rect.Width() >= 0 && rect.Height() >= 0) {
                _list.SetTransform(_worldToList * object.WorldMatrix());
                graphic->Paint(_list, rect, color);
            }
        }
    }

    void Push(const Mask& mask) {
        const Rect rect = mask.GetRectTransform().LocalRect();
        const auto* image = mask.GetComponent<Image>();
        _list.SetTransform(_worldToList * mask.GetObject().WorldMatrix());
        if (image != nullptr && image->Sprite()) {
            _list.PushMask(*image->Sprite(), rect, image->BorderScale());
        } else {
            _list.PushClip(rect);
        }
    }

    DrawList& _list;
    Mat4 _worldToList;
};

Mat4 WorldToPixels() {
    return Compose({Canvas::WorldToScreen(Vec2(0)), 0}, kNoRotation, Vec3(Canvas::ScaleFactor()));
}

} // namespace

void DrawCanvases(std::vector<DrawList>& lists) {
    for (const Canvas* canvas : Canvas::Sorted()) {
        const Object& object = canvas->GetObject();
        DrawList list;
        Mat4 worldToList = WorldToPixels();
        if (canvas->IsInWorld()) {
            if (glm::determinant(object.WorldMatrix()) == 0) {
                continue;
            }
            list.world = WorldPlacement{object.DrawnMatrix(), object.Layer(), canvas->IsOnTop()};
            worldToList = glm::inverse(object.WorldMatrix());
        }
        CanvasPainter(list, worldToList).Paint(object, TintFromAbove(object));
        if (!list.Indices().empty()) {
            lists.push_back(std::move(list));
        }
    }
}

} // namespace quendrix::engine
