/*
 * Records where the object has been and spans a ribbon over those points. OnLateUpdate drops old
 * points from the back and adds new ones at the front; Submit relies on that order to run from
 * head to tail.
 */
#include "engine/render/effects/trail_renderer.h"

#include "engine/core/time.h"
#include "engine/render/view.h"

namespace quendrix::engine {

void TrailRenderer::Describe(Fields& fields) {
    _material.Describe(fields);
    fields.Optional("seconds", _seconds);
    fields.Optional("spacing", _spacing);
    fields.Optional("widths", _widths);
    fields.Optional("colors", _colors);
    fields.Optional("alignment", _alignment);
}

void TrailRenderer::OnLateUpdate() {
    const Vec3 position = GetObject().DrawnPosition();
    while (!_points.empty() && Time::Now() - _points.back().time > _seconds) {
        _points.pop_back();
    }
    // An object at rest adds nothing until its last point expires, then keeps one, too few to
    // draw.
    if (_points.empty() || glm::distance(position, _points.front().position) >= _spacing) {
        _points.push_front({position, Time::Now()});
    }
}

void TrailRenderer::Submit(View& view) const {
    if (_points.size() < 2) {
        return;
    }
    Geometry ribbon;
    for (size_t i = 0; i < _points.size(); ++i) {
        const Vec3& position = _points[i].position;
        // The direction runs between both neighbours, which smooths corners; at either end the
        // point itself stands in for the missing one.
        const Vec3 along =
            _points[std::min(i + 1, _points.size() - 1)].position - _points[i - (i > 0 ? 1 : 0)].position;
        const Vec3 face = _alignment == TrailAlignment::View ? position - view.eye.Position() : GetObject().Forward();
        // Runs from 0 to 1 over the point's life: after 0.1 of 0.4 seconds it is 0.25, where the
        // default widths give 0.3, or 0.15 to each side.
        const float age = static_cast<float>(Time::Now() - _points[i].time) / _seconds;
        const Vec3 side = Normalized(glm::cross(along, face)) * _widths.At(age) / 2.0F;
        ribbon.Add({position - side, face, {age, 0}, _colors.At(age)});
        ribbon.Add({position + side, face, {age, 1}, _colors.At(age)});
    }
    ribbon.AddSheet(0, 2);
    view.Add(std::move(ribbon), _material);
}

} // namespace quendrix::engine
