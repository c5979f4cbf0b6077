#pragma once

namespace quendrix::ads {

/// Shows the loading overlay while a rewarded request waits for its advert, and says so when none came.
class AdUiController {
public:
    static void Initialize();
};

/// Opens the tracking pre-prompt when the client asks for it, as soon as no other overlay is in the way.
class CommonUiController {
public:
    static void Initialize();
};

} // namespace quendrix::ads
