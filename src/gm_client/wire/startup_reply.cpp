/*
 * Turns the start-up reply into a checked StartupReply, or throws before the caller has anything
 * to apply. Each member passes through MemberReader, which makes a missing required member and a
 * failed conversion the same kind of error. The order of reading matters: the token yields the key
 * that opens the sealed members, and the game settings decide whether the player data is read at
 * all.
 */
#include "gm_client/wire/startup_reply.h"

#include <fmt/format.h>

#include "engine/values/number_text.h"
#include "gm_client/settings/zan_gm_remote_settings.h"
#include "gm_client/wire/zan_gm_helper.h"
#include "gm_client/wire/zan_gm_security.h"

namespace quendrix::gm_client {
namespace {

using engine::FromJson;
using engine::Json;

/// Hands members to conversions, and turns whatever goes wrong into an error that names the member alone.
class MemberReader {
public:
    explicit MemberReader(const Json& reply) : _reply(reply) {}

    // An absent or null member gives nullopt, while one that is present but does not convert
    // refuses the whole reply. If `convert` returns an optional itself, the result is nested: the
    // outer one tells of the member, the inner one of its content.
    template <class Convert>
    auto Optional(std::string_view name, Convert convert) const
        -> std::optional<std::invoke_result_t<Convert, const Json&>> {
        const Json* member = FindValue(_reply, name);
        if (member == nullptr) {
            return std::nullopt;
        }
        try {
            return convert(*member);
        } catch (const std::exception&) {
            // The caught message is dropped, since it could quote the reply.
            Fail(name);
        }
    }

    template <class Convert>
    auto Required(std::string_view name, Convert convert) const {
        auto value = Optional(name, convert);
        if (!value) {
            Fail(name);
        }
        return std::move(*value);
    }

    // Public and static so that Read can also refuse a value that converts well but is not
    // acceptable.
    [[noreturn]] static void Fail(std::string_view name) {
        throw std::runtime_error(fmt::format("The start-up reply has no usable \"{}\"", name));
    }

private:
    // Not a copy: the reply must outlive the reader.
    const Json& _reply;
};

// Has a single parameter, so `As<int>` can be passed as a conversion, whereas FromJson can also
// take a style.
template <class T>
T As(const Json& value) {
    return FromJson<T>(value);
}

std::optional<StartupReply::PropertyLists> ReadPropertyLists(const std::string& text) {
    const Json lists = Json::Parse(text, Json::kMaxReplyValues);
    const Json* available = lists.Find("available");
    const Json* current = lists.Find("current");
    // Lists of the wrong shape leave the properties out without an error. An exception from the
    // parsing or converting refuses the reply, through Optional.
    if (available == nullptr || !available->IsArray() || current == nullptr || !current->IsArray()) {
        return std::nullopt;
    }
    using List = std::vector<ZanGmPlayerProperty>;
    return StartupReply::PropertyLists{FromJson<List>(*available, engine::JsonStyle::Flat),
                                       FromJson<List>(*current, engine::JsonStyle::Flat)};
}

std::optional<ServerCopy> ReadServerCopy(const std::string& text) {
    const Json copy = Json::Parse(text, Json::kMaxReplyValues);
    const Json* data = FindValue(copy, "data");
    const Json* count = FindValue(copy, "remotePlayerDataDiffCount");
    // Data without its count is no use, so both must be there. A count that is no number becomes
    // 0, and a missing dirty flag means false.
    if (data == nullptr || count == nullptr) {
        return std::nullopt;
    }
    const Json* isDirty = FindValue(copy, "gmPlayerDataIsDirty");
    return ServerCopy{.data = data->ToPlainText(),
                      .diffCount = engine::ParseInteger<std::uint64_t>(count->ToPlainText()).value_or(0),
                      .isDirty = isDirty != nullptr && As<bool>(*isDirty)};
}

} // namespace

StartupReply StartupReply::Read(const Json& parameters, std::string_view keyPrefix) {
    const MemberReader members(parameters);
    StartupReply reply;
    reply.playerId = members.Required("playerId", [](const Json& id) { return id.AsInt64(); });
    // An id of 0 is refused like a missing one.
    if (reply.playerId == 0) {
        MemberReader::Fail("playerId");
    }
    reply.isMaintenance = members.Optional("isMaintenance", As<bool>);
    if (const std::optional<int> id = members.Optional("experimentId", As<int>)) {
        // An experiment id without its variant refuses the reply; a variant without an id is
        // ignored.
        reply.experiment = {*id, members.Required("experimentVariant", As<int>)};
    }
    reply.isTestDevice = members.Optional("isTestDevice", As<bool>);
    reply.serverTime = members.Optional("serverTime", As<std::int64_t>);
    // The member is a string that itself holds JSON, hence the second parse.
    reply.gameSettings = members.Required("gameSettings", [](const Json& text) {
        return FromJson<ZanGmGameSettings>(Json::Parse(text.AsString(), Json::kMaxReplyValues),
                                           engine::JsonStyle::Flat);
    });

    reply.token = members.Optional("token", As<std::string>);
    // Looks up the token once more so that a failure in MakeKey is reported under its name. The
    // lambda runs only if the member exists, and then `reply.token` has been set above.
    const std::optional<std::string> key =
        members.Optional("token", [&](const Json&) { return ZanGmSecurity::MakeKey(keyPrefix, *reply.token); });
    const auto open = [&](const Json& text) {
        // A reply without a token carries these members as plain text.
        return key ? ZanGmSecurity::Decrypt(text.AsString(), *key) : text.ToPlainText();
    };
    const auto readProperties = [&](const Json& text) { return ReadPropertyLists(open(text)); };
    // Flattens the nested optional: no member and no usable lists both end as nullopt.
    reply.playerProperties = members.Optional("playerProperties", readProperties).value_or(std::nullopt);
    if (reply.gameSettings.remotePlayerDataEnabled) {
        // Never taken unsealed.
        const auto readCopy = [&](const Json& text) {
            // Without a token `value()` throws, which Optional turns into an error that names this
            // member.
            return ReadServerCopy(ZanGmSecurity::Decrypt(text.AsString(), key.value()));
        };
        reply.remotePlayerData = members.Optional("remotePlayerData", readCopy).value_or(std::nullopt);
    }
    // The remote settings open this for themselves, when it is too late to refuse the reply.
    members.Optional(ZanGmRemoteSettings::kSettingsKey, open);
    return reply;
}

} // namespace quendrix::gm_client
