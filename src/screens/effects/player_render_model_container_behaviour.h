#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/collections/serializable_dictionary.h"

namespace quendrix::screens {

/// The showroom: it and one of its cameras are on only while a panel or overlay that shows it is.
class PlayerRenderModelContainerBehaviour final : public engine::Component {
public:
    using ContentTypeCameras = foundation::SerializableDictionary<std::string, engine::Ref<engine::Object>>;

    void Describe(engine::Fields& fields) override { fields.Required("cameras", _cameras); }

private:
    void OnStart() override;
    void Show(const std::string& contentType, bool shown) const;

    ContentTypeCameras _cameras;
};

/// Gives the `RawImage` of its object the picture of the showroom's camera. Its screen must be listed by the showroom.
class ShowroomImage final : public engine::Component {
private:
    void OnEnable() override;
};

/// Marks the parent of what a player wears.
class PlayerItems final : public engine::Component {};

} // namespace quendrix::screens
