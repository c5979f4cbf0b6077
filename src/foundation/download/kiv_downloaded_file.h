#pragma once

#include <memory>
#include <string>
#include <utility>

namespace quendrix::engine {
struct DataNode;
struct HttpResponse;
class SoundClip;
class Texture;
} // namespace quendrix::engine

namespace quendrix::foundation {

enum class FileTypes { AssetBundle = 0, AudioClip = 1, MovieTexture = 2, Texture2D = 3, Bytes = 4, Text = 5 };

class KivDownloadedFile {
public:
    virtual ~KivDownloadedFile() = default;

    /// By the content type: "application/json" is a text, "image/png" a texture, and any other may be a bundle.
    /// Null for a failed request, a reply without a content type, and a body that is not what its type says.
    static std::shared_ptr<KivDownloadedFile> From(const engine::HttpResponse& response);

    FileTypes FileType() const { return _fileType; }

protected:
    explicit KivDownloadedFile(FileTypes fileType) : _fileType(fileType) {}

private:
    FileTypes _fileType;
};

/// A bundle is a YAML map from names to data assets.
struct KivDownloadedAssetBundle final : KivDownloadedFile {
    explicit KivDownloadedAssetBundle(std::shared_ptr<const engine::DataNode> assetBundle)
        : KivDownloadedFile(FileTypes::AssetBundle), AssetBundle(std::move(assetBundle)) {}

    std::shared_ptr<const engine::DataNode> AssetBundle;
};

struct KivDownloadedAudioClip final : KivDownloadedFile {
    explicit KivDownloadedAudioClip(std::shared_ptr<const engine::SoundClip> audioClip)
        : KivDownloadedFile(FileTypes::AudioClip), AudioClip(std::move(audioClip)) {}

    std::shared_ptr<const engine::SoundClip> AudioClip;
};

struct KivDownloadedTexture2D final : KivDownloadedFile {
    explicit KivDownloadedTexture2D(std::shared_ptr<engine::Texture> texture2D)
        : KivDownloadedFile(FileTypes::Texture2D), Texture2D(std::move(texture2D)) {}

    std::shared_ptr<engine::Texture> Texture2D;
};

struct KivDownloadedBytes final : KivDownloadedFile {
    explicit KivDownloadedBytes(std::string bytes) : KivDownloadedFile(FileTypes::Bytes), Bytes(std::move(bytes)) {}

    std::string Bytes;
};

struct KivDownloadedText final : KivDownloadedFile {
    explicit KivDownloadedText(std::string text) : KivDownloadedFile(FileTypes::Text), Text(std::move(text)) {}

    std::string Text;
};

} // namespace quendrix::foundation
