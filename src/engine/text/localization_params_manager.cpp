/*
 * Keeps a holder's parameter values and shares them with all translations unless the holder is
 * local.
 */
#include "engine/text/localization_params_manager.h"

namespace quendrix::engine {

void LocalizationParamsManager::SetParameterValue(const std::string& name, const std::string& value, bool localize) {
    _parameters[name] = value;
    if (!_isLocal) {
        Localization::SetSharedParameter(name, value);
    }
    // Comes last, so that labels translate with the new value.
    if (localize) {
        Localization::TextsChanged().Raise();
    }
}

} // namespace quendrix::engine
