#pragma once
// The player's record over every match played to the final whistle: played, won, drawn,
// lost, goals for and against, and the best win (largest margin, then most goals). It is
// kept in the key-value store as one line of text under one key, so that a save is one
// write and a record is never half updated; the trophy panel shows it.
//
// The stored line is read strictly: anything that is not a record this game could have
// written (other text, numbers out of range, counts that do not add up) reads as an empty
// record, so a damaged or edited store never shows nonsense and never crashes.
//
//   WinRecord record = WinRecord::Load(store);
//   record.Add(3, 1, "GMV");
//   record.Save(store);

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace engine {
class KeyValueStore;
}

class WinRecord {
public:
    // The key of the key-value store the record lives under.
    static constexpr const char* kStoreKey = "winRecord";
    // Longest opponent name kept with the best win; a longer one (or one with blanks or
    // control characters) is not kept, the win is.
    static constexpr std::size_t kMaxOpponentLength = 12;

    struct BestWin {
        int GoalsFor = 0;
        int GoalsAgainst = 0;
        std::string Opponent;  // the opponent's short name; empty when not known
        bool operator==(const BestWin&) const = default;
    };

    int Played = 0;
    int Won = 0;
    int Drawn = 0;
    int Lost = 0;
    int GoalsFor = 0;
    int GoalsAgainst = 0;
    std::optional<BestWin> Best;

    bool operator==(const WinRecord&) const = default;

    // Counts one match that reached full time. False, with the record unchanged, for
    // negative goals or when a count would pass the largest number the record holds.
    bool Add(int goalsFor, int goalsAgainst, const std::string& opponent);

    // Whether a win by `goalsFor` to `goalsAgainst` beats `than`: a larger margin, or the
    // same margin with more goals.
    static bool IsBetterWin(int goalsFor, int goalsAgainst, const BestWin& than);

    // The stored line, and back; Parse gives none for anything but a consistent record.
    std::string Format() const;
    static std::optional<WinRecord> Parse(std::string_view line);

    // The record in the store; empty when it has none or the stored one is unusable (a
    // warning is logged for the latter).
    static WinRecord Load(const engine::KeyValueStore& store);
    void Save(engine::KeyValueStore& store) const;
};

// As the stored line, in test and log output.
inline std::ostream& operator<<(std::ostream& out, const WinRecord& record) { return out << record.Format(); }
