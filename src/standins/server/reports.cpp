/*
 * Checks the reports that a client sends about its player and stores nothing of them: each handler
 * only reads the fields it expects, and an empty object goes back if that raises no error.
 */
#include "standins/server/features.h"
#include "standins/server/stand_in_server.h"

namespace quendrix::standins {
namespace {

using engine::Json;

void Accept(StandInServer& server, std::string_view operation, std::function<void(const Call&)> check) {
    server.OnTracker(operation, [check = std::move(check)](Call& call) {
        // The check returns nothing and refuses by throwing, which skips the reply below and
        // reaches Handle, where the kind of exception picks the status.
        check(call);
        return Json::Object();
    });
}

} // namespace

void AddReports(StandInServer& server) {
    Accept(server, "/setPlayerProperty", [](const Call& call) { Json::Parse(call.Unsealed("property")).AsObject(); });
    Accept(server, "/updatePlayerProgress", [](const Call& call) { Json::Parse(call.Text("progress")).AsArray(); });
    Accept(server, "/performance", [](const Call& call) { call.Integer("qualitySetting"); });
    Accept(server, "/updatePlayerAppsFlyerAttributes", [](const Call& call) { call.Text("conversionData"); });
    Accept(server, "/updatePlayerPushAttributes", [](const Call& call) { call.Text("pushToken"); });
    Accept(server, "/updatePlayerAdvertiserId", [](const Call& call) { call.Text("advertiserId"); });
    Accept(server, "/updateSession", [](const Call& call) { call.Integer("duration"); });
}

} // namespace quendrix::standins
