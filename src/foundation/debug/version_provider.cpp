/*
 * Keeps one provider in the engine's state, filled from the asset or, on an AssetError, with the
 * member defaults. It is a copy, so the setters leave the loaded asset alone.
 */
#include "foundation/debug/version_provider.h"

#include "engine/assets/assets.h"

namespace quendrix::foundation {
namespace {

VersionProvider LoadOrDefault() {
    try {
        return *engine::Assets::Load<VersionProvider>(VersionProvider::versionSettingsAssetName);
    } catch (const engine::AssetError&) {
        return {};
    }
}

struct LoadedVersion {
    VersionProvider provider = LoadOrDefault();
};

} // namespace

VersionProvider& VersionProvider::Instance() {
    return engine::State<LoadedVersion>().provider;
}

void VersionProvider::Describe(engine::Fields& fields) {
    fields.Optional("commit", _commit);
    fields.Optional("buildNumber", _buildNumber);
}

} // namespace quendrix::foundation
