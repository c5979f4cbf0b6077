#pragma once

#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/json/json.h"
#include "engine/net/http.h"

namespace quendrix::gm_client {

inline constexpr const char* kReturnCodeKey = "ServerReturnCode";
inline constexpr int kHttpOk = 200;
inline constexpr float kNoTimeout = 0;

/// A judged reply.
struct ServerResult {
    explicit operator bool() const { return succeeded; }

    /// Its return code is 0.
    bool succeeded = false;
    /// The reply whatever its code; null when it is no JSON object.
    engine::Json members;
};

class ZanGmHelper {
public:
    /// Logs a failure. Never throws.
    static ServerResult TryGetServerResult(std::string_view response);
    /// The same for a reply with status 200; any other fails unread.
    static ServerResult ResultIfOk(const engine::HttpResponse& response);

    /// Posts the form to an operation of the tracker, such as "/payment". Bind the callback to its owner.
    static void Post(std::string_view operation, const engine::HttpForm& form, float timeoutSeconds,
                     engine::HttpCall::Callback onDone = {});
    /// The same for a routine to await; `response` is one of its locals.
    static engine::Routine Exchange(std::string operation, engine::HttpForm form, float timeoutSeconds,
                                    engine::HttpResponse& response);
};

/// A member of a reply, where one that holds null counts as absent.
const engine::Json* FindValue(const engine::Json& object, std::string_view name);

} // namespace quendrix::gm_client
