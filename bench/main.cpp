// Measures how fast the game draws and simulates, how soon it is ready, and how much memory it keeps, and writes
// the figures to build/bench.json. Takes --output FILE, and hands the rest to the test framework
// (--gtest_filter=Bench.Match measures only a match).
#include <cstdlib>
#include <fstream>
#include <new>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "bench/figures.h"
#include "engine/json/json.h"

namespace quendrix::bench {

std::map<std::string, Figure>& Figures() {
    static std::map<std::string, Figure> figures;
    return figures;
}

namespace {

double ReadStatus(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            return std::strtod(line.c_str() + field.size(), nullptr) / 1024;
        }
    }
    return 0;
}

/// Counted by the process's own operator new, below, for each thread: a shared counter would cost the simulation
/// more than the count is worth.
thread_local int64_t allocations = 0;

} // namespace

int64_t Allocations() {
    return allocations;
}

double ResidentMib() {
    return ReadStatus("VmRSS:");
}

double PeakResidentMib() {
    return ReadStatus("VmHWM:");
}

} // namespace quendrix::bench

// Every allocation of the process's own code comes through here, so that a frame can say how many the game's thread
// made. The driver's own go to malloc directly; the heap's growth tells of those.
void* operator new(std::size_t size) {
    ++quendrix::bench::allocations;
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
    std::free(block);
}

int main(int argc, char** argv) {
    std::filesystem::path output = "build/bench.json";
    std::vector<char*> rest{argv[0]};
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--output" && index + 1 < argc) {
            output = argv[++index];
        } else {
            rest.push_back(argv[index]);
        }
    }
    int count = static_cast<int>(rest.size());
    // The framework moves the rest down over its own flags, and the closing null with them.
    rest.push_back(nullptr);
    testing::InitGoogleTest(&count, rest.data());
    const int result = RUN_ALL_TESTS();

    using quendrix::engine::Json;
    Json figures = Json::Object();
    fmt::print("\n{:<22}{:>10}  {}\n", "figure", "value", "how");
    for (const auto& [key, figure] : quendrix::bench::Figures()) {
        if (figure.listed) {
            fmt::print("{:<22}{:>10.2f}  {}\n", key, figure.value, figure.note);
        }
        figures.Set(key, figure.value);
    }
    if (!output.parent_path().empty()) {
        std::filesystem::create_directories(output.parent_path());
    }
    std::ofstream(output) << figures.ToString() << "\n";
    fmt::print("Written to {}\n", output.string());
    return result;
}
