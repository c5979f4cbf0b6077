#pragma once

#include <string>
#include <utility>

namespace quendrix::engine {
class Fields;
}

namespace quendrix::foundation {

/// The build's number and commit, which a build pipeline may write into the asset Version.yaml.
class VersionProvider {
public:
    static constexpr const char* versionSettingsAssetName = "Version";

    /// Holds the defaults when the asset is missing or is something else.
    static VersionProvider& Instance();

    void Describe(engine::Fields& fields);

    const std::string& Commit() const { return _commit; }
    void SetCommit(std::string commit) { _commit = std::move(commit); }
    int BuildNumber() const { return _buildNumber; }
    void SetBuildNumber(int buildNumber) { _buildNumber = buildNumber; }

private:
    std::string _commit = "none-auto";
    int _buildNumber = 1;
};

} // namespace quendrix::foundation
