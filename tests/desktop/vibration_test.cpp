/*
 * Checks `StrengthAt`, which turns a vibration and the milliseconds since its start into a motor
 * strength from 0 to 1, with one table of one-shot and waveform cases.
 */
#include <gtest/gtest.h>

#include "services/vibrator.h"

namespace quendrix::services {
namespace {

TEST(Vibration, TellsTheMotorItsStrengthAtEachMoment) {
    const WaveformVibration byTurns{.timings = {100, 50, 20}};
    // Amplitude 51 of 255 is strength 0.2. After the first 170 ms the pattern goes back to entry
    // 1, a cycle of 50 + 20 ms, so 7100 ms is 100 + 100 * 70 and starts that entry again. A cycle
    // of zero length must still give an answer.
    const WaveformVibration repeating{.timings = {100, 50, 20}, .amplitudes = {255, 51, 0}, .repeat = 1};
    const std::tuple<Vibration, int, float> cases[] = {{OneShotVibration{125, 51}, 124, 0.2F},
                                                       {OneShotVibration{125, 51}, 125, 0},
                                                       {OneShotVibration{125}, 0, 1},
                                                       {byTurns, 99, 0},
                                                       {byTurns, 100, 1},
                                                       {byTurns, 280, 0},
                                                       {repeating, 0, 1},
                                                       {repeating, 169, 0},
                                                       {repeating, 170, 0.2F},
                                                       {repeating, 7100, 0.2F},
                                                       {WaveformVibration{.timings = {0}, .repeat = 0}, 5, 0}};
    for (const auto& [vibration, milliseconds, strength] : cases) {
        EXPECT_FLOAT_EQ(StrengthAt(vibration, milliseconds), strength) << milliseconds;
    }
}

} // namespace
} // namespace quendrix::services
