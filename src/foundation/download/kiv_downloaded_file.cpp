/*
 * Turns an HTTP reply into a typed file object, picked by an exact match on the content type, with
 * the bundle reader as the fallback.
 */
#include "foundation/download/kiv_downloaded_file.h"

#include <stdexcept>

#include "engine/assets/data_node.h"
#include "engine/net/http.h"
#include "engine/render/texture.h"

namespace quendrix::foundation {
namespace {

// Has no handler of its own: a std::runtime_error thrown while parsing is caught in From, which
// answers null just as for a body that is not a map.
std::shared_ptr<KivDownloadedFile> ReadBundle(const std::string& body) {
    auto assets = std::make_shared<engine::DataNode>(engine::DataNode::Parse(body, "download"));
    if (assets->kind != engine::DataNode::Kind::Map) {
        return nullptr;
    }
    return std::make_shared<KivDownloadedAssetBundle>(std::move(assets));
}

} // namespace

std::shared_ptr<KivDownloadedFile> KivDownloadedFile::From(const engine::HttpResponse& response) {
    const std::optional<std::string> contentType = response.Header("Content-Type");
    if (!response.Succeeded() || !contentType) {
        return nullptr;
    }
    // The text is handed over unparsed, so malformed JSON still yields a file here.
    if (*contentType == "application/json") {
        return std::make_shared<KivDownloadedText>(response.body);
    }
    try {
        if (*contentType == "image/png") {
            return std::make_shared<KivDownloadedTexture2D>(
                std::make_shared<engine::Texture>(engine::Picture::DecodePng(response.body)));
        }
        return ReadBundle(response.body);
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

} // namespace quendrix::foundation
