#pragma once

#include <string>

namespace quendrix::services {

/// Shows a web page outside the game; reached as `engine::Service<UrlOpener>()`.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    virtual void Open(const std::string& url) = 0;
};

} // namespace quendrix::services
