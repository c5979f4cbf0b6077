#pragma once

#include "services/url_opener.h"

namespace quendrix::desktop {

/// The user's web browser. The address reaches it as one argument, never through a shell.
class Browser final : public services::UrlOpener {
public:
    void Open(const std::string& url) override;
};

} // namespace quendrix::desktop
