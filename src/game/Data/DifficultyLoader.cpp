/*
 * Turns the JSON text of the difficulty table into one checked record per level.
 * LoadMatchDifficulties reads the file and hands its text to ParseMatchDifficulties, which walks
 * the rows and calls ReadParams twice for each, once per side. A Place travels down with the
 * values, so a failed check can say which file, row and side it concerns. Checks on single values
 * come first, then those between values, then those across the whole table.
 */
#include "game/Data/DifficultyLoader.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/ContentJson.h"
#include "game/Data/LoaderSupport.h"

namespace {

using json = nlohmann::json;
using Reader = content::ObjectReader<json>;
using content::Number;
using content::Place;
using content::Quoted;

// The bounds given to each Float call limit that value alone. The comparisons after Finish catch
// pairs that are fine singly: DistancePassMin 50 and DistancePassMax 40 both lie in 0 to 120, yet
// are refused together.
MatchDifficultyTeamParam ReadParams(const json& value, const Place& place) {
    Reader r(value, place, "value");
    MatchDifficultyTeamParam p;
    p.SetAiUpdateFrequency(r.Float("AiUpdateFrequency", 0.02f, 5));
    p.SetTightPressFrequency(r.Float("TightPressFrequency", 0, 1));
    p.SetDistancePassMax(r.Float("DistancePassMax", 0, 120));
    p.SetDistancePassMin(r.Float("DistancePassMin", 0, 120));
    p.SetDistanceShotValidMax(r.Float("DistanceShotValidMax", 0, 120));
    p.SetDistanceTendGoal(r.Float("DistanceTendGoal", 0, 20));
    p.SetDistanceThreatMax(r.Float("DistanceThreatMax", 0, 60));
    p.SetDistanceThreatMin(r.Float("DistanceThreatMin", 0, 60));
    p.SetDistanceThreatTrack(r.Float("DistanceThreatTrack", 0, 20));
    p.SetDistanceWonderMax(r.Float("DistanceWonderMax", 0, 120));
    p.SetVelocityLongPassArrive(r.Float("VelocityLongPassArrive", 0.1f, 60));
    p.SetVelocityShortPassArrive(r.Float("VelocityShortPassArrive", 0.1f, 60));
    p.SetVelocityShotArrive(r.Float("VelocityShotArrive", 0.1f, 60));
    p.SetDiveDistance(r.Float("DiveDistance", 0, 10));
    p.SetDiveSpeed(r.Float("DiveSpeed", 0, 30));
    p.SetJogSpeed(r.Float("JogSpeed", 0.1f, 15));
    p.SetJumpHeight(r.Float("JumpHeight", 0, 3));
    p.SetPower(r.Float("Power", 0.1f, 60));
    p.SetReach(r.Float("Reach", 0, 5));
    p.SetSpeed(r.Float("Speed", 0.1f, 15));
    r.Finish();
    if (p.DistancePassMin() >= p.DistancePassMax())
        place.Fail("DistancePassMin (" + Number(p.DistancePassMin()) + ") must be below DistancePassMax (" +
                   Number(p.DistancePassMax()) + ")");
    // The names run against the sizes here: Max is the smaller radius. Max 5 with Min 15 passes;
    // 15 with 15 does not.
    if (p.DistanceThreatMax() >= p.DistanceThreatMin())
        place.Fail("DistanceThreatMax (" + Number(p.DistanceThreatMax()) +
                   "), the inner threat radius, must be below DistanceThreatMin (" + Number(p.DistanceThreatMin()) +
                   ")");
    // Sprint speed is jog speed + (top speed - jog speed) x rating: a top speed at or below
    // jog speed would make the best sprinters the slowest.
    if (p.Speed() <= p.JogSpeed())
        place.Fail("Speed (" + Number(p.Speed()) + "), the top speed, must be above JogSpeed (" + Number(p.JogSpeed()) +
                   ")");
    return p;
}

}  // namespace

std::vector<MatchDifficulty> ParseMatchDifficulties(const std::string& text, const std::string& fileName) {
    const json document = engine::ParseContentJson(text, fileName);
    Reader root(document, Place{fileName, "", ""});
    const json& rows = root.Array("MatchDifficulties");
    const Place rowsPlace = root.PlaceOf("MatchDifficulties");
    root.Finish();

    std::vector<MatchDifficulty> table;
    // Maps each level to the index of the row that described it, for both the duplicate message
    // and the completeness check below.
    std::map<MatchDifficultyEnum, std::size_t> seen;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Until its level has been read, a row can only be named by its index; afterwards messages
        // use the level's name.
        const Place place = rowsPlace.At(i).Entry("difficulty " + std::to_string(i));
        Reader r(rows[i], place);
        MatchDifficulty row;
        // Name falls back to an empty string; rows are told apart by MatchDifficultyType alone.
        row.SetName(r.String("Name", std::string()));
        row.SetMatchDifficultyType(r.Enum<MatchDifficultyEnum>("MatchDifficultyType"));
        const Place named = place.Entry("difficulty " + Quoted(EnumToString(row.MatchDifficultyType())));
        row.SetMatchDifficultyUserTeamParams(
            ReadParams(r.Required("MatchDifficultyUserTeamParams"),
                       named.At("MatchDifficultyUserTeamParams").Entry(named.entry + " user side")));
        row.SetMatchDifficultyCPUTeamParams(
            ReadParams(r.Required("MatchDifficultyCPUTeamParams"),
                       named.At("MatchDifficultyCPUTeamParams").Entry(named.entry + " CPU side")));
        r.Finish();
        // emplace leaves an existing entry untouched, so if rows 0 and 2 share a level, it->second
        // is still 0 and the message points back to the first.
        if (auto [it, fresh] = seen.emplace(row.MatchDifficultyType(), i); !fresh)
            named.Fail("level already described by difficulty " + std::to_string(it->second));
        table.push_back(std::move(row));
    }
    // A level without a row leaves the match without numbers.
    for (std::size_t v = 0; v < EnumCount<MatchDifficultyEnum>(); ++v)
        if (!seen.count(static_cast<MatchDifficultyEnum>(v)))
            rowsPlace.Fail("no row for level " + Quoted(EnumToString(static_cast<MatchDifficultyEnum>(v))));
    // Rows keep the order of the file, so look them up by type, not by using the level as an
    // index.
    return table;
}

std::vector<MatchDifficulty> LoadMatchDifficulties(const std::string& path) {
    return ParseMatchDifficulties(content::ReadTextFile(path), path);
}
