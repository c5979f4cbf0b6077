#pragma once

#include "engine/scene/component.h"
#include "foundation/collections/serializable_dictionary.h"

namespace quendrix::engine {
class Image;
} // namespace quendrix::engine

namespace quendrix::navigation {

/// Switches the objects that are drawn over a disabled button.
class ElementMasker final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("maskImages", _maskImages); }
    void Enable(bool enabled) const;

private:
    std::vector<engine::Ref<engine::Object>> _maskImages;
};

/// Switches one mask for each of its images.
class MaskableElement final : public engine::Component {
public:
    struct ImageMask {
        void Describe(engine::Fields& fields);
        void Enable(bool value) const;

        engine::Ref<engine::Image> MaskImage;
    };
    using ImageMaskDictionary = foundation::SerializableDictionary<engine::Ref<engine::Image>, ImageMask>;

    void Describe(engine::Fields& fields) override;
    void Enable(bool value) const;

private:
    ImageMaskDictionary _imageMasks;
};

/// Marks an object as one for debugging only.
class DebugOverlayElement : public engine::Component {
protected:
    void OnCreate() override { _notAllowed = true; }
    bool NotAllowed() const { return _notAllowed; }

private:
    bool _notAllowed = false;
};

} // namespace quendrix::navigation
