#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/singletons/singleton_behaviour.h"

namespace quendrix::player {

enum class Nationality {
    Brazil,
    China,
    Finland,
    France,
    Germany,
    Israel,
    Italy,
    Japan,
    Mexico,
    Netherlands,
    Poland,
    Portugal,
    Russia,
    SaudiArabia,
    SouthKorea,
    Spain,
    Thailand,
    Turkey,
    UnitedKingdom,
    UnitedStates,
};
inline constexpr int kNationalityCount = 20;

struct BotName {
    std::string name;
    Nationality nationality;
};

/// Serves the bots' names from a text of groups: a nationality, a count, and that many names, a line each.
/// A malformed group ends the reading with an error in the log; the groups before it still serve.
class NameController final : public foundation::SingletonBehaviour<NameController> {
public:
    void Describe(engine::Fields& fields) override;

    /// A name of a random nationality; "Player" when none that has names came up.
    BotName GetRandomPlayerName() const;
    /// "Player" for a nationality without names.
    std::string GetRandomPlayerName(Nationality nationality) const;

private:
    void OnCreate() override { ParseNameDatabase(); }
    void ParseNameDatabase();

    std::string _botNameDatabaseFile;
    std::map<Nationality, std::vector<std::string>> _nameDatabase;
};

} // namespace quendrix::player
