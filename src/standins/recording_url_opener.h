#pragma once

#include <string>
#include <vector>

#include "services/url_opener.h"

namespace quendrix::standins {

/// Opens nothing, and remembers what it was asked.
class RecordingUrlOpener final : public services::UrlOpener {
public:
    void Open(const std::string& url) override { _opened.push_back(url); }

    const std::vector<std::string>& Opened() const { return _opened; }

private:
    std::vector<std::string> _opened;
};

} // namespace quendrix::standins
