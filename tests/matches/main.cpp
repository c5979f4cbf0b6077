// Plays seeded matches of the real game with no window, prints how they went, and fails when a rule of play is broken
// or the balance is off.

#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/json/serializer.h"
#include "matches/processes.h"
#include "matches/series.h"

namespace quendrix::matches {
namespace {

using support::MatchReport;

/// Fewer matches say too little about the balance.
constexpr int kEnoughForBalance = 100;
/// The first series has this many times the matches of each other one.
constexpr int kFirstSeriesWeight = 4;

// By default the first series plays 200 matches, with seeds 1 to 200. `hardware_concurrency`
// returns 0 when the number is not known, so `max` keeps `jobs` at 1 or more. An empty `only`
// stands for all series.
struct Plan {
    int matches = 200;
    int firstSeed = 1;
    int jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    std::string only;
};

/// The shares of a series' matches are from 0 to 1.
struct Figures {
    float won = 0;
    float lost = 0;
    float withRagdoll = 0;
    int faults = 0;
};

// Each match runs in a child process, so its report comes back as text and is parsed here. The
// match at `index` has the seed `firstSeed + index`, and the reports keep that order, which lets
// `Print` name the seed behind a fault. A child that gave no text becomes a report with one fault,
// so a crash fails the run.
std::vector<MatchReport> PlaySeries(const Series& series, int count, const Plan& plan) {
    const auto play = [&](int index) { return engine::Serialize(Play(series, plan.firstSeed + index)); };
    std::vector<MatchReport> reports;
    for (const std::optional<std::string>& text : RunInProcesses(count, plan.jobs, play)) {
        reports.push_back(text ? engine::Deserialize<MatchReport>(*text) : MatchReport{.faults = {"the game crashed"}});
    }
    return reports;
}

// Needs at least one report, since it divides by their number and looks for the largest among
// them.
Figures Print(const Series& series, const std::vector<MatchReport>& reports, int firstSeed) {
    // A yes-or-no figure counts as 1 or 0, so its mean is a share: 3 wins in 4 matches give 0.75.
    const auto mean = [&](auto figure) {
        float sum = 0;
        for (const MatchReport& report : reports) {
            sum += static_cast<float>(std::invoke(figure, report));
        }
        return sum / static_cast<float>(reports.size());
    };
    Figures figures{.won = mean([](const MatchReport& report) { return report.homeGoals > report.awayGoals; }),
                    .lost = mean([](const MatchReport& report) { return report.homeGoals < report.awayGoals; }),
                    .withRagdoll = mean([](const MatchReport& report) { return report.knockDowns > 0; })};
    // Rounding can leave the drawn share a hair below zero, and `abs` keeps that from being
    // printed as "-0%".
    fmt::print("{:<11}{:>8}{:>5.0f}%{:>5.0f}%{:>5.0f}%{:>9.1f}{:>7.1f}{:>8.1f}{:>8.1f}{:>10.1f}{:>12.1f}{:>14.1f}\n",
               series.name, reports.size(), 100 * figures.won, 100 * figures.lost,
               100 * std::abs(1 - figures.won - figures.lost), mean(&MatchReport::duration), mean(&MatchReport::kicks),
               mean(&MatchReport::steals), mean(&MatchReport::slides), mean(&MatchReport::knockDowns),
               mean(&MatchReport::humanKnockDowns),
               std::ranges::max(reports, {}, &MatchReport::longestDown).longestDown);
    for (int index = 0; index < std::ssize(reports); ++index) {
        for (const std::string& fault : reports[index].faults) {
            fmt::print("  BROKEN with seed {}: {}\n", firstSeed + index, fault);
            ++figures.faults;
        }
    }
    return figures;
}

// `at` throws for a missing name, so this needs the figures of a run that played all the series.
bool IsBalanced(const std::map<std::string_view, Figures>& figures) {
    const Figures& first = figures.at("first");
    const Figures& hardest = figures.at("hardest");
    // Starts from the largest share there can be. A match that ended by a goal was won or lost, so
    // the two shares add up to the share of matches that were not drawn.
    float leastByGoal = 1;
    for (const auto& [name, series] : figures) {
        if (name != "overtime") {
            leastByGoal = std::min(leastByGoal, series.won + series.lost);
        }
    }
    const auto share = [](float part) { return fmt::format("{:.1f}%", 100 * part); };
    const std::tuple<bool, const char*, std::string> aims[]{
        {leastByGoal >= 0.8F, "in every series of full length, at least 80% of the matches end by a goal",
         share(leastByGoal)},
        {first.won >= 0.7F, "the script wins at least 70% of first matches", share(first.won)},
        {first.withRagdoll >= 0.9F, "a ragdoll flies in at least 90% of first matches", share(first.withRagdoll)},
        {hardest.won <= first.won - 0.2F, "it wins at least 20 points fewer against the hardest bots",
         fmt::format("{} of them", share(hardest.won))},
        {figures.at("hands-off").lost > 0, "with no input, the away side can win", share(figures.at("hands-off").lost)},
    };
    fmt::print("\n");
    // Prints all the aims before the result is worked out, so one run shows each aim that was
    // missed.
    for (const auto& [met, aim, measured] : aims) {
        fmt::print("{:<7}{} ({})\n", met ? "ok" : "BROKEN", aim, measured);
    }
    return std::ranges::all_of(aims, [](const auto& aim) { return std::get<0>(aim); });
}

bool Run(const Plan& plan) {
    fmt::print(
        "series      matches   won  lost drawn  seconds  kicks  steals  slides  ragdolls  human down  longest down\n");
    std::map<std::string_view, Figures> figures;
    for (const Series& series : AllSeries()) {
        // `figures` is empty until the first series is stored, so with no `--series` the first one
        // gets the full count.
        const bool inFull = series.name == plan.only || (plan.only.empty() && figures.empty());
        if (inFull || plan.only.empty()) {
            // With 200 matches the other series get 50 each. With 3 the division gives 0, and
            // `max` raises it to 1.
            const int count = inFull ? plan.matches : std::max(plan.matches / kFirstSeriesWeight, 1);
            figures[series.name] = Print(series, PlaySeries(series, count, plan), plan.firstSeed);
        }
    }
    // The tests must stay in this order: `IsBalanced` is reached after a run of all the series
    // with at least 100 matches in the first. In other runs the faults alone decide.
    const bool balanced = !plan.only.empty() || plan.matches < kEnoughForBalance || IsBalanced(figures);
    return balanced && std::ranges::all_of(figures, [](const auto& series) { return series.second.faults == 0; });
}

} // namespace
} // namespace quendrix::matches

int main(int argc, char** argv) {
    using namespace quendrix::matches;
    Plan plan;
    std::vector<std::string> names;
    for (const Series& series : AllSeries()) {
        names.emplace_back(series.name);
    }
    CLI::App parser("Plays seeded matches with no window and checks the rules of play.");
    // Options take over these defaults when they are added, so this comes before the first
    // `add_option`.
    parser.option_defaults()->always_capture_default();
    parser.add_option("--matches", plan.matches, "Matches in the first series; the others have a quarter as many")
        ->check(CLI::PositiveNumber);
    parser.add_option("--series", plan.only, "Play only this series")->check(CLI::IsMember(names));
    parser.add_option("--seed", plan.firstSeed, "The first seed of each series");
    // `RunInProcesses` needs at least one job, or it would start no child and wait without end.
    parser.add_option("--jobs", plan.jobs, "Matches at a time")->check(CLI::PositiveNumber);
    // On a bad argument or `--help` this macro prints its message and returns from `main`.
    CLI11_PARSE(parser, argc, argv);
    return Run(plan) ? EXIT_SUCCESS : EXIT_FAILURE;
}
