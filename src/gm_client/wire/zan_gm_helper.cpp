/*
 * Posts forms to the tracker and judges what comes back. Post and Exchange build the same request
 * and differ in how the caller learns of the end: by a callback or by awaiting a routine. A reply
 * succeeds only if its body is JSON with a return code of 0, and ResultIfOk asks for status 200
 * before that.
 */
#include "gm_client/wire/zan_gm_helper.h"

#include <fmt/format.h>

#include "engine/net/network.h"
#include "engine/values/number_text.h"
#include "engine/values/strings.h"
#include "foundation/json/json.h"
#include "foundation/zan_log.h"
#include "gm_client/zan_gm.h"

namespace quendrix::gm_client {
namespace {

/// A code is a few digits; a server can send anything, and only so much of it is worth a line of the log.
constexpr std::size_t kLoggedCodeCharacters = 32;

void LogServerError(std::string_view code) {
    foundation::ZanLog("ZanGmHelper", foundation::DebugLevels::Info)
        .Error(fmt::format("Server Error! ServerReturnCode: {}", code));
}

engine::HttpRequest TrackerRequest(std::string_view operation, const engine::HttpForm& form, float timeoutSeconds) {
    // Joined without a separator, so the operation brings its own slash, as in "/performance".
    return engine::HttpRequest::Post(ZanGm::ZanGmTrackerUrl().append(operation), form, timeoutSeconds);
}

} // namespace

ServerResult ZanGmHelper::TryGetServerResult(std::string_view response) {
    try {
        engine::Json reply = foundation::Json::Deserialize(response);
        const engine::Json* member = reply.Find(kReturnCodeKey);
        if (member == nullptr) {
            LogServerError("-1");
            // A reply without a code has failed, but the members of an object are still handed
            // over.
            return {.members = reply.IsObject() ? std::move(reply) : engine::Json()};
        }
        const std::string text = member->ToPlainText();
        const std::optional<int> code = engine::ParseInteger(text);
        // An empty optional differs from 0 too, so a code that is no integer counts as a failure.
        // The text "abc" is logged as 0 followed by the text itself.
        if (code != 0) {
            LogServerError(fmt::format("{} result[\"{}\"] = {}", code.value_or(0), kReturnCodeKey,
                                       engine::Utf8Prefix(text, kLoggedCodeCharacters)));
        }
        // `text` is a copy and `member` is no longer used, so the reply can be moved out.
        return {.succeeded = code == 0, .members = std::move(reply)};
    } catch (const engine::JsonError&) {
        return {};
    }
}

ServerResult ZanGmHelper::ResultIfOk(const engine::HttpResponse& response) {
    return response.Succeeded() && response.status == kHttpOk ? TryGetServerResult(response.body) : ServerResult();
}

void ZanGmHelper::Post(std::string_view operation, const engine::HttpForm& form, float timeoutSeconds,
                       engine::HttpCall::Callback onDone) {
    engine::Network::Current().Send(TrackerRequest(operation, form, timeoutSeconds), std::move(onDone));
}

// The operation and the form are taken by value because the routine goes on after the caller's
// temporaries are gone.
engine::Routine ZanGmHelper::Exchange(std::string operation, engine::HttpForm form, float timeoutSeconds,
                                      engine::HttpResponse& response) {
    const auto call = engine::Network::Current().Send(TrackerRequest(operation, form, timeoutSeconds));
    co_await engine::WaitUntil([call] { return call->IsDone(); });
    // Read only once the call is done.
    response = call->Response();
}

const engine::Json* FindValue(const engine::Json& object, std::string_view name) {
    const engine::Json* member = object.Find(name);
    return member != nullptr && !member->IsNull() ? member : nullptr;
}

} // namespace quendrix::gm_client
