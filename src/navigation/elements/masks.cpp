#include "navigation/elements/masks.h"

#include "engine/ui/image.h"

namespace quendrix::navigation {

void ElementMasker::Enable(bool enabled) const {
    for (const auto& mask : _maskImages) {
        mask->SetActive(enabled);
    }
}

void MaskableElement::ImageMask::Describe(engine::Fields& fields) {
    fields.Required("maskImage", MaskImage);
}

void MaskableElement::ImageMask::Enable(bool value) const {
    MaskImage->GetObject().SetActive(value);
}

void MaskableElement::Describe(engine::Fields& fields) {
    fields.Required("imageMasks", _imageMasks);
}

void MaskableElement::Enable(bool value) const {
    for (const auto& [image, mask] : _imageMasks) {
        mask.Enable(value);
    }
}

} // namespace quendrix::navigation
