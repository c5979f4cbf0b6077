#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/audio/sound_bank.h"
#include "engine/render/texture.h"
#include "navigation/nav.h"
#include "support/game/started_game.h"
#include "support/test_paths.h"

namespace quendrix::app {
namespace {

using navigation::Nav;

/// The text of every file under a folder of the sources with one of these extensions, by its path.
std::map<std::filesystem::path, std::string> Read(const char* folder, const std::set<std::string>& extensions) {
    std::map<std::filesystem::path, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(support::SourceDirectory() / folder)) {
        if (entry.is_regular_file() && extensions.contains(entry.path().extension())) {
            std::ifstream file(entry.path());
            files[entry.path()] = std::string{std::istreambuf_iterator<char>(file), {}};
        }
    }
    return files;
}

/// Each first group that `pattern` finds in the texts.
std::set<std::string> Find(const std::map<std::filesystem::path, std::string>& files, const std::regex& pattern) {
    std::set<std::string> found;
    for (const auto& [path, text] : files) {
        for (auto each = std::sregex_iterator(text.begin(), text.end(), pattern); each != std::sregex_iterator();
             ++each) {
            found.insert((*each)[1].str());
        }
    }
    return found;
}

/// The whole game, whose managers have built every screen of their folders.
class NamedAssetsTest : public ::testing::Test {
public:
    NamedAssetsTest() { support::StartedGame::BuildEveryScreen(); }

    static std::vector<navigation::ContentManagerBase*> Managers() {
        return {Nav::Panel().Get(), Nav::Popup().Get(), Nav::Overlay().Get()};
    }

    /// The manager that shows a content type, by the ending of its name.
    static navigation::ContentManagerBase* ManagerOf(const std::string& contentType) {
        if (contentType.ends_with("Panel")) {
            return Nav::Panel().Get();
        }
        if (contentType.ends_with("Popup")) {
            return Nav::Popup().Get();
        }
        return Nav::Overlay().Get();
    }

private:
    support::StartedGame _game;
};

// A screen is looked up by its name only when it opens, so a name that lost its view, or a view under a name that
// nothing declares, would show only on the path that leads there.
TEST_F(NamedAssetsTest, EveryScreenThatTheGameNamesHasAViewOfItsKindAndEveryViewIsOfAKnownType) {
    const auto code = Read("src", {".h", ".cpp"});
    const auto templates = Read("assets", {".yaml"});
    static const std::regex kDeclared(R"re(constexpr const char\* \w+ = "([A-Z]\w*(?:Panel|Popup|Overlay))")re");
    const std::set<std::string> declared = Find(code, kDeclared);
    ASSERT_GT(declared.size(), 40U);

    // A declared name is opened where the code refers to its constant; the rest are compared or opened by name.
    std::set<std::string> named = Find(code, std::regex(R"re(== "([A-Z]\w*(?:Panel|Popup|Overlay))")re"));
    for (const std::string& each : Find(templates, std::regex(R"re(\bcontentType: *(\w+))re"))) {
        named.insert(each);
    }
    const std::set<std::string> referred = Find(code, std::regex(R"re(::([A-Z]\w*(?:Panel|Popup|Overlay))\b)re"));
    std::ranges::set_intersection(declared, referred, std::inserter(named, named.end()));
    for (const std::string& name : named) {
        EXPECT_TRUE(declared.contains(name)) << name << " is opened but stands in no table of content types";
        EXPECT_NE(ManagerOf(name)->Definitions().Find(name), nullptr) << name << " has no view";
    }

    for (navigation::ContentManagerBase* manager : Managers()) {
        for (const std::string& name : manager->Definitions().Keys()) {
            EXPECT_TRUE(declared.contains(name)) << name << " is a view of no known content type";
            EXPECT_EQ(ManagerOf(name), manager) << name << " is shown by the wrong manager";
        }
    }
}

// Templates name one another, pictures and sounds by path; a slip there fails only when that part is built.
TEST_F(NamedAssetsTest, EveryAssetParsesAndEveryFileThatATemplateNamesExists) {
    const auto templates = Read("assets", {".yaml"});
    const std::filesystem::path root = support::SourceDirectory() / "assets";
    for (const auto& [path, text] : templates) {
        const std::string name = std::filesystem::relative(path, root).replace_extension().string();
        EXPECT_NO_THROW(engine::Assets::Data(name)) << name;
    }

    struct Reference {
        const char* key;
        std::function<bool(const std::string&)> exists;
    };
    const std::vector<Reference> references{
        {"template", [](const std::string& name) { return engine::Assets::Exists(name + ".yaml"); }},
        {"sprite", [](const std::string& name) { return engine::Texture::Find(name) != nullptr; }},
        {"picture", [](const std::string& name) { return engine::Texture::Find(name) != nullptr; }},
        {"texture", [](const std::string& name) { return engine::Texture::Find(name) != nullptr; }},
        {"sound", [](const std::string& name) { return engine::Assets::Exists("sounds/" + name + ".wav"); }},
    };
    for (const Reference& reference : references) {
        const std::set<std::string> names =
            Find(templates, std::regex(std::string(R"re(\b)re") + reference.key + R"re(: *"?([a-z][\w/\-]*))re"));
        EXPECT_FALSE(names.empty()) << reference.key;
        for (const std::string& name : names) {
            EXPECT_TRUE(reference.exists(name)) << reference.key << " " << name;
        }
    }
}

// The audio controller plays by name and a missing one throws only when its moment comes.
TEST_F(NamedAssetsTest, EverySoundGroupBusAndPlaylistThatTheCodeNamesExists) {
    const auto keys = Read("src/audio", {".h"});
    static const std::regex kKey(R"re(constexpr const char\* \w+ = "(\w+)")re");
    const std::set<std::string> names = Find(keys, kKey);
    ASSERT_GT(names.size(), 20U);

    const auto bank = engine::Assets::Load<engine::SoundBank>("audio/buses");
    const std::set<std::string> playlists = Find(Read("assets/audio", {".yaml"}), std::regex(R"re(clips: \{(\w+):)re"));
    for (const std::string& name : names) {
        bool bus = true;
        try {
            bank->RequireBus(name);
        } catch (const std::invalid_argument&) {
            bus = false;
        }
        EXPECT_TRUE(bank->groups.contains(name) || bus || playlists.contains(name)) << name;
    }
}

} // namespace
} // namespace quendrix::app
