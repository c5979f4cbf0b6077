/*
 * Reads a recipe and its instruments from YAML, with ReadPart gathering the layers and the score
 * of each part. Entries does the reading of maps: a missing key leaves the default in place, and
 * Finish then refuses any key that no Read or Take has named. Unknown keys, waves and notes are
 * thrown as YAML exceptions that carry their position in the file. Glide::At is used later, while
 * playing, and relies on the checks made here.
 */
#include "synth/recipe.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <yaml-cpp/yaml.h>

namespace quendrix::synth {
namespace {

/// Reads the entries of a map by name, and refuses those that nobody asked for.
class Entries {
public:
    explicit Entries(const YAML::Node& map) : _map(map) {}

    YAML::Node Take(const std::string& key) {
        _taken.push_back(key);
        return _map[key];
    }

    template <class T>
    Entries& Read(const std::string& key, T& value) {
        if (const YAML::Node node = Take(key)) {
            Decode(node, value);
        }
        return *this;
    }

    // Must follow the last Read or Take, or it would refuse keys that are still to be read.
    void Finish() const {
        for (const auto& entry : _map) {
            if (std::ranges::count(_taken, entry.first.Scalar()) == 0) {
                throw YAML::Exception(entry.first.Mark(), "unknown key " + entry.first.Scalar());
            }
        }
    }

private:
    template <class T>
    static void Decode(const YAML::Node& node, T& value) {
        value = node.as<T>();
    }

    template <class T>
    static void Decode(const YAML::Node& node, std::optional<T>& value) {
        // Makes the value present, then decodes into it with the overload for the inner type, so
        // an optional glide or room gets the same checks as a plain one.
        Decode(node, value.emplace());
    }

    static void Decode(const YAML::Node& node, Glide& glide) {
        // A lone number becomes a single point at time 0, which At then returns for every time. A
        // map gives values by time in seconds.
        glide.points = node.IsMap() ? node.as<std::map<double, double>>() : std::map{std::pair{0.0, node.as<double>()}};
        // At reads a first point without checking for one, and it divides values by one another,
        // so neither an empty glide nor a zero may pass.
        if (glide.points.empty() || std::ranges::any_of(glide.points, [](auto point) { return point.second <= 0; })) {
            throw YAML::Exception(node.Mark(), "a glide needs values above zero");
        }
    }

    static void Decode(const YAML::Node& node, Wave& wave) {
        static const std::map<std::string, Wave> kWaves{{"sine", Wave::Sine},        {"triangle", Wave::Triangle},
                                                        {"square", Wave::Square},    {"saw", Wave::Saw},
                                                        {"white", Wave::WhiteNoise}, {"pink", Wave::PinkNoise}};
        // Checked first so that the error can name the place in the file, which the exception from
        // `at` would not.
        if (!kWaves.contains(node.Scalar())) {
            throw YAML::Exception(node.Mark(), "unknown wave " + node.Scalar());
        }
        wave = kWaves.at(node.Scalar());
    }

    static void Decode(const YAML::Node& node, Wobble& wobble) {
        Entries(node).Read("rate", wobble.rate).Read("depth", wobble.depth).Finish();
    }

    static void Decode(const YAML::Node& node, Room& room) {
        Entries(node).Read("seconds", room.seconds).Read("mix", room.mix).Finish();
    }

    static void Decode(const YAML::Node& node, Scatter& scatter) {
        Entries entries(node);
        entries.Read("count", scatter.count).Read("over", scatter.over).Read("width", scatter.width);
        entries.Read("pitch", scatter.pitch).Read("timbre", scatter.timbre).Read("quieter", scatter.quieter).Finish();
    }

    // Const selects yaml-cpp's read-only lookup, under which a missing key gives a node that tests
    // false.
    const YAML::Node _map;
    std::vector<std::string> _taken;
};

Layer ReadLayer(const YAML::Node& node) {
    Layer layer;
    Entries entries(node);
    entries.Read("wave", layer.wave).Read("pitch", layer.pitch).Read("level", layer.level);
    entries.Read("attack", layer.attack).Read("decay", layer.decay).Read("release", layer.release);
    entries.Read("vibrato", layer.vibrato).Read("tremolo", layer.tremolo);
    entries.Read("lowPass", layer.lowPass).Read("highPass", layer.highPass).Read("bandPass", layer.bandPass);
    entries.Read("sharpness", layer.sharpness).Read("formants", layer.formants).Finish();
    return layer;
}

/// Reads "A4" or "F#5", or "x" for a note without pitch.
double Frequency(const std::string& name, const YAML::Mark& mark) {
    // A frequency of 1 leaves the layer's pitch to be taken as hertz: a pitch of 200 then plays at
    // 200 Hz, while for a named note it is a factor.
    if (name == "x") {
        return 1;
    }
    // The position in this string is the number of semitones above C, with blanks for the sharps:
    // D is 2, F is 5, A is 9.
    const std::size_t letter = std::string_view("C D EF G A B").find(name[0]);
    const bool sharp = name.size() == 3 && name[1] == '#';
    // An empty name, as in "A4++C5", fails on its first character, so `back` is not called on it.
    if (letter == std::string_view::npos || name.size() != (sharp ? 3U : 2U) || std::isdigit(name.back()) == 0) {
        throw YAML::Exception(mark, "unknown note " + name);
    }
    // "F#5" gives 5 + 1 - 9 + 12 = 9 semitones above A4, about 740 Hz.
    const int semitonesFromA4 = static_cast<int>(letter) + (sharp ? 1 : 0) - 9 + 12 * (name.back() - '4');
    return 440 * std::exp2(semitonesFromA4 / 12.0);
}

/// Each word takes one step: a note, a chord joined by "+", "-" to hold the last or "." to rest. "|" is for the eye.
std::vector<Note> ReadScore(const std::string& score, double start, double step, const YAML::Mark& mark) {
    std::vector<Note> notes;
    // How many notes at the end of the list belong to the latest word. A rest sets it to 0, so a
    // "-" after a rest only prolongs the silence.
    std::size_t sounding = 0;
    std::istringstream words(score);
    // With a step of 0.1, "A4+C5 - ." gives two notes at 0 that last 0.2 seconds, then a rest
    // until 0.3.
    for (std::string word; words >> word; start += word == "|" ? 0 : step) {
        if (word == "-") {
            std::for_each(notes.rbegin(), notes.rbegin() + std::ptrdiff_t(sounding),
                          [&](Note& note) { note.length += step; });
        } else if (word != "|") {
            sounding = 0;
            std::istringstream chord(word == "." ? "" : word);
            for (std::string name; std::getline(chord, name, '+'); ++sounding) {
                notes.push_back({start, step, Frequency(name, mark)});
            }
        }
    }
    return notes;
}

Part ReadPart(const YAML::Node& node, const YAML::Node& instruments) {
    Part part;
    // A part without notes plays a single note without pitch.
    std::string score = "x";
    double start = 0;
    double step = 0.1;
    int times = 1;
    Entries entries(node);
    entries.Read("notes", score).Read("at", start).Read("step", step).Read("times", times);
    entries.Read("level", part.level).Read("pan", part.pan).Read("scatter", part.scatter);
    // Taken before Finish so that the key counts as known, though its content is only looked at
    // below.
    const YAML::Node play = entries.Take("play");
    entries.Finish();

    // A plain word is looked up among the shared instruments; anything else is taken as the list
    // of layers itself. A missing "play" and an unknown instrument both end in the error below.
    const YAML::Node layers = play && play.IsScalar() ? instruments[play.Scalar()] : play;
    if (!layers) {
        throw YAML::Exception(node.Mark(), "play must name an instrument or list layers");
    }
    for (const YAML::Node& layer : layers) {
        part.layers.push_back(ReadLayer(layer));
    }
    std::string repeated;
    for (int i = 0; i < times; ++i) {
        // The blank keeps the last word of one round apart from the first of the next. As the
        // rounds form one score, a "-" at the start holds the last note of the round before.
        repeated += score + ' ';
    }
    part.notes = ReadScore(repeated, start, step, node.Mark());
    return part;
}

} // namespace

double Glide::At(double time) const {
    // The first point strictly later than `time`, so the two points used below never coincide and
    // the division is by more than zero. Before the first point its value holds, and after the
    // last point that one's.
    const auto next = points.upper_bound(time);
    if (next == points.begin()) {
        return next->second;
    }
    const auto [since, value] = *std::prev(next);
    // Moves by equal ratios in equal times, as pitch is heard: from 200 at 0 to 800 at 1, the
    // value at 0.5 is 400, not 500.
    return next == points.end() ? value
                                : value * std::pow(next->second / value, (time - since) / (next->first - since));
}

Recipe ReadRecipe(const std::filesystem::path& file, const std::filesystem::path& instruments) {
    const YAML::Node shared = YAML::LoadFile(instruments);
    Recipe recipe;
    Entries entries(YAML::LoadFile(file));
    for (const YAML::Node& part : entries.Take("parts")) {
        recipe.parts.push_back(ReadPart(part, shared));
    }
    // Finish closes the chain here, after "parts" has been taken above, so that key is not
    // refused.
    entries.Read("room", recipe.room).Read("loop", recipe.loop).Read("stereo", recipe.stereo).Finish();
    return recipe;
}

} // namespace quendrix::synth
