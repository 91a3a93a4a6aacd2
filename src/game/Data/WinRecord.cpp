/*
 * Keeps a running tally of match results and stores it as a single text line in the key-value
 * store. Add updates the tally in memory, Save writes out what Format builds, and Load hands the
 * stored line to Parse, which rebuilds the record or rejects it whole. Format and Parse must agree
 * on the order of the fields, and Parse accepts a line only if Consistent finds that its numbers
 * can belong together.
 */
#include "game/Data/WinRecord.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/KeyValueStore.h"

namespace {

// The first word of the stored line; a later layout of the line gets another.
constexpr std::string_view kFormatVersion = "1";
// A stored line longer than any record could be is not looked into.
constexpr std::size_t kMaxLineLength = 160;
constexpr std::string_view kNoOpponent = "-";
constexpr std::size_t kFieldCount = 10;

// Blanks separate the fields, so a name like "Harbour Rovers" cannot be stored. Bytes outside
// ASCII fail whether char is signed (below the blank) or unsigned (above '~').
bool IsKeptName(std::string_view name) {
    if (name.empty() || name.size() > WinRecord::kMaxOpponentLength || name == kNoOpponent) return false;
    for (char c : name)
        if (c <= ' ' || c > '~') return false;
    return true;
}

// Words separated by single blanks, none empty.
std::optional<std::vector<std::string_view>> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t from = 0;
    while (true) {
        const std::size_t blank = line.find(' ', from);
        const std::string_view word = line.substr(from, blank == std::string_view::npos ? blank : blank - from);
        if (word.empty()) return std::nullopt;
        words.push_back(word);
        if (blank == std::string_view::npos) return words;
        from = blank + 1;
    }
}

// A count as this game writes it: decimal digits only, within an int.
std::optional<int> Count(std::string_view word) {
    if (word.empty() || word.size() > 10) return std::nullopt;
    // from_chars would accept a minus sign, so digits are checked first; it still catches
    // ten-digit values past the int limit, such as 2147483648.
    for (char c : word)
        if (c < '0' || c > '9') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

bool Consistent(const WinRecord& r) {
    using Wide = std::int64_t;
    // Widened because three counts near the int limit would overflow an int sum.
    if (Wide(r.Won) + r.Drawn + r.Lost != r.Played) return false;
    // A win needs a goal for, a defeat a goal against.
    if (r.GoalsFor < r.Won || r.GoalsAgainst < r.Lost) return false;
    if (r.Played == 0 && (r.GoalsFor != 0 || r.GoalsAgainst != 0)) return false;
    if (r.Won == 0) return !r.Best;
    if (!r.Best) return false;
    const WinRecord::BestWin& b = *r.Best;
    return b.GoalsFor > b.GoalsAgainst && b.GoalsFor <= r.GoalsFor && b.GoalsAgainst <= r.GoalsAgainst;
}

bool AddWithin(int& total, int more) {
    // Compares with the room left, since the sum itself could overflow. total must not be
    // negative.
    if (more > std::numeric_limits<int>::max() - total) return false;
    total += more;
    return true;
}

}  // namespace

bool WinRecord::IsBetterWin(int goalsFor, int goalsAgainst, const BestWin& than) {
    // Margin decides, then goals scored: 4-1 beats 2-0, and so does 3-1 with its equal margin.
    // Another 2-0 does not, so the earlier win stays.
    const std::int64_t margin = std::int64_t(goalsFor) - goalsAgainst;
    const std::int64_t best = std::int64_t(than.GoalsFor) - than.GoalsAgainst;
    return margin > best || (margin == best && goalsFor > than.GoalsFor);
}

bool WinRecord::Add(int goalsFor, int goalsAgainst, const std::string& opponent) {
    if (goalsFor < 0 || goalsAgainst < 0) return false;
    // All changes go to a copy, so a count that would overflow leaves the record as it was.
    WinRecord next = *this;
    int& result = goalsFor > goalsAgainst ? next.Won : goalsFor < goalsAgainst ? next.Lost : next.Drawn;
    if (!AddWithin(next.Played, 1) || !AddWithin(result, 1) || !AddWithin(next.GoalsFor, goalsFor) ||
        !AddWithin(next.GoalsAgainst, goalsAgainst))
        return false;
    // A win over an opponent whose name cannot be kept still counts as the best, with an empty
    // name.
    if (goalsFor > goalsAgainst && (!next.Best || IsBetterWin(goalsFor, goalsAgainst, *next.Best)))
        next.Best = BestWin{goalsFor, goalsAgainst, IsKeptName(opponent) ? opponent : std::string()};
    *this = std::move(next);
    return true;
}

std::string WinRecord::Format() const {
    std::string line(kFormatVersion);
    // A record of a single 3-1 win over HRV becomes "1 1 1 0 0 3 1 3 1 HRV".
    for (int n :
         {Played, Won, Drawn, Lost, GoalsFor, GoalsAgainst, Best ? Best->GoalsFor : 0, Best ? Best->GoalsAgainst : 0})
        line += ' ' + std::to_string(n);
    line += ' ';
    line += Best && !Best->Opponent.empty() ? std::string_view(Best->Opponent) : kNoOpponent;
    return line;
}

std::optional<WinRecord> WinRecord::Parse(std::string_view line) {
    // Version, eight counts of up to ten digits and nine blanks take 1 + 80 + 9 = 90 characters,
    // leaving 70 for the name; a kMaxOpponentLength above that needs a higher limit.
    if (line.size() > kMaxLineLength) return std::nullopt;
    const std::optional<std::vector<std::string_view>> words = Words(line);
    if (!words || words->size() != kFieldCount || (*words)[0] != kFormatVersion) return std::nullopt;
    int n[8];
    for (std::size_t i = 0; i < 8; ++i) {
        const std::optional<int> count = Count((*words)[i + 1]);
        if (!count) return std::nullopt;
        n[i] = *count;
    }
    const std::string_view opponent = (*words)[9];
    if (opponent != kNoOpponent && !IsKeptName(opponent)) return std::nullopt;
    WinRecord r;
    r.Played = n[0];
    r.Won = n[1];
    r.Drawn = n[2];
    r.Lost = n[3];
    r.GoalsFor = n[4];
    r.GoalsAgainst = n[5];
    // Without a win the best-win fields must hold exactly what Format puts there: 0, 0 and the
    // marker.
    if (r.Won > 0) {
        r.Best = BestWin{n[6], n[7], opponent == kNoOpponent ? std::string() : std::string(opponent)};
    } else if (n[6] != 0 || n[7] != 0 || opponent != kNoOpponent) {
        return std::nullopt;
    }
    if (!Consistent(r)) return std::nullopt;
    return r;
}

WinRecord WinRecord::Load(const engine::KeyValueStore& store) {
    // A missing key is the normal state before the first save and gives no warning.
    if (!store.HasKey(kStoreKey)) return {};
    if (std::optional<WinRecord> r = Parse(store.GetString(kStoreKey))) return *r;
    engine::Log::Warning(std::string("the saved match record under '") + kStoreKey +
                         "' is not one this game writes; showing an empty record");
    return {};
}

void WinRecord::Save(engine::KeyValueStore& store) const { store.SetString(kStoreKey, Format()); }
