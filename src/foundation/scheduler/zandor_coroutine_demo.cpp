#include "foundation/scheduler/zandor_coroutine_demo.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "foundation/scheduler/coroutine_controller.h"

namespace quendrix::foundation {
namespace {

using engine::Log;
using engine::WaitForRealSeconds;

engine::Routine CountSeconds(const char* label) {
    for (int count = 0;; ++count) {
        Log::Info(fmt::format("{}{}", label, count));
        co_await WaitForRealSeconds(1);
    }
}

engine::Routine RoutineWithoutKey() {
    return CountSeconds("W/O Key #").WithKey("ZandorCoroutineDemoRoutineWithoutKey");
}

engine::Routine RoutineWillDieItSelf() {
    co_await WaitForRealSeconds(1);
}

engine::Routine Demonstrate() {
    CoroutineController::StartCoroutine(RoutineWithoutKey());
    CoroutineController::DoAfterGivenTime(
        10, [] { Log::Info("This should NOT be shown!"); }, "killme");

    co_await WaitForRealSeconds(3);
    Log::Info("OVERRIDE!");
    CoroutineController::StartCoroutine(RoutineWithoutKey(), true);

    co_await WaitForRealSeconds(3);
    Log::Info("STOP!");
    CoroutineController::StopCoroutine(RoutineWithoutKey());

    co_await WaitForRealSeconds(3);
    CoroutineController::StopCoroutine("killme");

    co_await WaitForRealSeconds(3);
    CoroutineController::StartCoroutine(CountSeconds("W Key #"), "myKey");

    co_await WaitForRealSeconds(3);
    CoroutineController::StopCoroutine("myKey");

    co_await WaitForRealSeconds(3);
    CoroutineController::StartCoroutine(
        RoutineWillDieItSelf().WithKey("ZandorCoroutineDemoRoutineWillDieItSelf"), false, [](bool isStopped) {
            Log::Info(fmt::format("RoutineWillDieItSelf died by itself. IsStopped: {}", isStopped ? "True" : "False"));
        });
}

} // namespace

void ZandorCoroutineDemo::OnStart() {
    StartRoutine(Demonstrate());
}

} // namespace quendrix::foundation
