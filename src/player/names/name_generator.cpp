/*
 * Builds a random name from two words of one loaded list, the second picked to fit the room the
 * first leaves under the bound, and adds digits if they still fit.
 */
#include "player/names/name_generator.h"

#include <limits>

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "foundation/collections/serializable_dictionary.h"

namespace quendrix::player {
namespace {

/// Words by their length.
using GeneratorDictionary = foundation::SerializableDictionary<int, std::vector<std::string>>;

constexpr int kMinLengthBound = 13;
constexpr float kChanceOfNoNumber = 0.3F;

std::string GetRandomNounOfLength(int bound) {
    const auto words = engine::Assets::Load<GeneratorDictionary>("names/words");
    std::vector<int> lengths = words->Keys();
    // The bound itself is excluded: a bound of 8 leaves words of at most 7 letters.
    std::erase_if(lengths, [bound](int length) { return length >= bound; });
    return engine::Random().Pick(words->At(engine::Random().Pick(lengths)));
}

/// Both halves of a name come from the same words.
std::string GetRandomAdjective() {
    return GetRandomNounOfLength(std::numeric_limits<int>::max());
}

} // namespace

std::string NameGenerator::GenerateName(int maxLength) {
    if (maxLength < kMinLengthBound) {
        throw std::invalid_argument("A name needs a length bound of at least 13");
    }
    std::string name = GetRandomAdjective();
    name += GetRandomNounOfLength(maxLength - static_cast<int>(name.size()));
    // Two digits must still end below the bound: with 14, a name of 11 may grow to 13, while one
    // of 12 stays as it is.
    if (std::ssize(name) < maxLength - 2 && engine::Random().Value() > kChanceOfNoNumber) {
        name += std::to_string(engine::Random().Range(10, 99));
    }
    return name;
}

} // namespace quendrix::player
