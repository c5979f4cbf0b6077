#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/text/localization.h"

namespace quendrix::engine {

/// Holds values for the named parameters of terms. They apply to every translation, unless the holder is `local`:
/// then only to the label on its own object, so that each row of a list can show its own number.
class LocalizationParamsManager final : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("local", _isLocal); }

    /// With `localize`, labels that show a term are brought up to date.
    void SetParameterValue(const std::string& name, const std::string& value, bool localize = true);

    /// What to hand to `Localization::Translate`.
    const TextTable& Parameters() const { return _parameters; }

private:
    bool _isLocal = false;
    TextTable _parameters;
};

} // namespace quendrix::engine
