/*
 * Checks that the content parsers accept well-formed JSON and refuse spoilt JSON with an error
 * that names the file, the place and the reason. Small builder functions make a minimal valid
 * document of each kind; ExpectRejected then breaks a copy of it in one way per case, parses the
 * text and searches the message for the expected parts. The last two tests do the same to the real
 * asset files, once with a number too large for a double and once with an unknown pose. The cases
 * address entries by index, so the order and the values in the builders are part of what the tests
 * rely on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/ContentError.h"
#include "engine/core/Engine.h"
#include "engine/services/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "game/Data/SoundTableLoader.h"
#include "game/Entities/AnimationRelays/AnimationRelays.h"
#include "game/Data/DifficultyLoader.h"
#include "game/Data/FormationLoader.h"
#include "game/Data/SettingsLoader.h"
#include "game/Data/TacticsLoader.h"
#include "game/Data/TeamsLoader.h"

using json = nlohmann::json;

namespace {

// The message of the content error `load` throws; fails the test when it throws nothing.
std::string ErrorOf(const std::function<void()>& load) {
    // Only a ContentError counts as a rejection. Any other exception, such as one straight from
    // the JSON library, passes through and fails the test.
    try {
        load();
    } catch (const engine::ContentError& e) {
        return e.what();
    }
    // The failure is not fatal and the empty text matches none of the expected parts, so the
    // remaining cases still run.
    ADD_FAILURE() << "the content was accepted";
    return "";
}

// One way to break a valid document. The what text labels failures, spoil edits the copy it is
// handed, and each of the messageParts has to occur somewhere in the error message, in no
// particular order.
struct BadContent {
    std::string what;
    std::function<void(json&)> spoil;
    std::vector<std::string> messageParts;
};

// The valid document must load when left alone, or an error could come from something other than
// the spoilt field. That is not checked here; for most documents another test or an earlier line
// parses the unspoilt form.
void ExpectRejected(const json& valid, const std::vector<BadContent>& cases,
                    const std::function<void(const std::string&)>& parse) {
    for (const BadContent& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own copy, so one edit cannot leak into the next case.
        json doc = valid;
        c.spoil(doc);
        // The document is turned back into text because the parsers take text, which sends the
        // case through the same reading of JSON as a file's contents.
        const std::string message = ErrorOf([&] { parse(doc.dump()); });
        for (const std::string& part : c.messageParts)
            EXPECT_NE(message.find(part), std::string::npos) << "message: " << message << "\nlacks: " << part;
    }
}

// ---------------------------------------------------------------- teams

json Look(const std::string& pattern) {
    // The pattern is the only thing that varies, so tests tell one look from another by its
    // pattern.
    return {
        {"Pattern", pattern}, {"Base", "#1d3f8a"}, {"Second", "#ffffff"}, {"Shorts", "#ffffff"}, {"Socks", "#1d3f8a"}};
}
json Image(const std::string& shape) {
    // One colour is a hex string and the other a list of three components, so documents built from
    // this exercise both notations.
    return {{"Shape", shape}, {"Primary", "#1d3f8a"}, {"Secondary", [] { return json::array({1, 1, 1}); }()}};
}
// PreviewCharacterKit is left out on purpose: the tests of the fallback need a kit without it, and
// the test of a kit's own look adds it.
json Kit(const std::string& name) {
    return {{"Name", name},
            {"Color", "#1d3f8a"},
            {"ImgIcon", Image("shirt")},
            {"InFieldPlayerKit", Look("stripes")},
            {"GoalKeeperKit", Look("plain")}};
}
// Index 0 is the goalkeeper, as the parser demands of the first player. Ids are 100 plus the index
// and shirt numbers the index plus 1, so they are unique within a team, and the duplicate cases
// count on it: player 2 wears "3" and player 1 has id 101.
json Footballer(int index) {
    const bool keeper = index == 0;
    return {{"Id", 100 + index},
            {"Firstname", "First"},
            {"Lastname", "Last" + std::to_string(index)},
            {"KitName", "LAST"},
            {"KitNumber", std::to_string(index + 1)},
            {"PlayerPosition", keeper ? "GK" : "CM"},
            {"CanJoinCornerKick", !keeper},
            {"Ratings",
             {{"Accuracy", 0.6},
              {"DiveSpeed", keeper ? 0.8 : 0.2},
              {"GoalKeeping", keeper ? 0.85 : 0.1},
              {"JumpDistance", keeper ? 0.8 : 0.2},
              {"JumpHeight", 0.6},
              {"Power", 0.7},
              {"Reach", keeper ? 0.9 : 0.4},
              {"Speed", 0.7},
              {"Tackling", 0.5}}}};
}
// The team sits at the minimum the parser accepts, eleven players and two kits, so that removing
// one of either is enough to be refused. With eleven players the valid takers are 0 to 10.
// FlagSprite and the preview kit are left out so that their fallbacks come into play.
json TeamEntry(const std::string& name, const std::string& shortName) {
    json players = json::array();
    for (int i = 0; i < 11; ++i) players.push_back(Footballer(i));
    return {{"Name", name},
            {"ShortName", shortName},
            {"Icon", Image("shield")},
            {"Flag", Image("flag")},
            {"PreviewCharacterSkin", "#c68642"},
            {"PreviewCharacterHairMeshName", "Hair_Short"},
            {"FormationType", "FourFourTwo"},
            {"AttackType", "Normal"},
            {"DefenceType", "High"},
            {"LeftSideCornerKickTaker", 5},
            {"LeftSideThrowInTake", 1},
            {"RightSideCornerKickTaker", 8},
            {"RightSideThrowInTake", 4},
            {"Kits", {Kit("Home"), Kit("Away")}},
            {"Players", players}};
}
// The inner braces become a JSON array, because the library makes an object only from a list of
// pairs that each begin with a string.
json TeamsDocument() { return {{"Teams", {TeamEntry("Harbour Rovers", "HRV"), TeamEntry("Glenmoor Vale", "GMV")}}}; }
// Drops the result to fit the signature ExpectRejected takes, and fixes the file name that the
// cases look for in the messages.
void ParseTeams(const std::string& text) { ParseTeamsCollection(text, "teams.json"); }

}  // namespace

TEST(ContentValidation, AWellFormedTeamsFileLoadsWithItsFallbacks) {
    const TeamsCollection teams = ParseTeamsCollection(TeamsDocument().dump(), "teams.json");
    ASSERT_EQ(teams.Teams().size(), 2u);
    const ScriptableTeam& t = *teams.Teams()[0];
    EXPECT_EQ(t.Name(), "Harbour Rovers");
    EXPECT_EQ(t.DefenceType(), DefenceTypeEnum::High);
    ASSERT_EQ(t.Players().size(), 11u);
    // The id is 100 plus the index, so 104 shows that the players keep the order of the file.
    EXPECT_EQ(t.Players()[4].Id(), 104);
    EXPECT_FLOAT_EQ(t.Players()[0].Reach(), 0.9f);
    EXPECT_EQ(t.Kits()[1].InFieldPlayerKit().Pattern, KitPatternEnum::Stripes);
    // Each pair of hex digits is divided by 255, so 1d, which is 29, gives about 0.114; a colour
    // without an alpha part is opaque.
    EXPECT_EQ(t.Kits()[0].Color(), (Color{0x1d / 255.0f, 0x3f / 255.0f, 0x8a / 255.0f, 1.0f}));
    EXPECT_EQ(t.Icon().Secondary, (Color{1, 1, 1, 1}));
    // Optional looks fall back to what they stand in for.
    EXPECT_EQ(t.PreviewCharacterKit(), t.Kits()[0].InFieldPlayerKit());
    EXPECT_EQ(t.Kits()[1].PreviewCharacterKit(), t.Kits()[1].InFieldPlayerKit());
    EXPECT_EQ(t.FlagSprite(), t.Flag());
}

TEST(ContentValidation, AKitsPreviewLookIsItsOwnOrAbsentWhenContentSaysNull) {
    json document = TeamsDocument();
    // The field has three states: a look of its own is used, an explicit null means no preview
    // look at all, and a missing field falls back to the outfield look. The two edits cover the
    // first two states, and the untouched second team covers the third.
    document["Teams"][0]["Kits"][0]["PreviewCharacterKit"] = Look("hoops");
    document["Teams"][0]["Kits"][1]["PreviewCharacterKit"] = nullptr;
    const TeamsCollection teams = ParseTeamsCollection(document.dump(), "teams.json");
    const ScriptableTeam& t = *teams.Teams()[0];
    // The optional is dereferenced on the next line, so the test has to stop here when it is
    // empty.
    ASSERT_TRUE(t.Kits()[0].PreviewCharacterKit().has_value());
    EXPECT_EQ(t.Kits()[0].PreviewCharacterKit()->Pattern, KitPatternEnum::Hoops);
    EXPECT_FALSE(t.Kits()[1].PreviewCharacterKit().has_value());
    // The other team's kits still fall back to their outfield looks.
    EXPECT_EQ(teams.Teams()[1]->Kits()[1].PreviewCharacterKit(), teams.Teams()[1]->Kits()[1].InFieldPlayerKit());
}

TEST(ContentValidation, BadTeamsAreRejectedNamingTheFileAndTheEntry) {
    // Where an expected pointer stands inside quotation marks, the closing mark matters: it makes
    // the pointer end there, so an error about a deeper field would not match. A duplicate is
    // reported at the later entry and names the earlier one, as when player 9 takes the number "3"
    // that player 2 already has. The cases of too few entries also expect the count found and the
    // count needed.
    const std::vector<BadContent> cases = {
        {"a footballer without his speed rating",
         [](json& d) { d["Teams"][0]["Players"][4]["Ratings"].erase("Speed"); },
         {"teams.json", "\"/Teams/0/Players/4/Ratings\"", "team 'Harbour Rovers' player 4: missing rating 'Speed'"}},
        {"a rating above 1",
         [](json& d) { d["Teams"][1]["Players"][2]["Ratings"]["Power"] = 1.4; },
         {"teams.json", "/Teams/1/Players/2/Ratings/Power", "team 'Glenmoor Vale' player 2",
          "rating 'Power' is 1.4, expected 0 to 1"}},
        {"a goalkeeping rating of 0",
         [](json& d) { d["Teams"][0]["Players"][7]["Ratings"]["GoalKeeping"] = 0; },
         {"player 7", "'GoalKeeping' must be above 0"}},
        {"no goalkeeper first",
         [](json& d) { d["Teams"][0]["Players"][0]["PlayerPosition"] = "CB"; },
         {"team 'Harbour Rovers' player 0", "goalkeeper", "'CB'"}},
        {"ten footballers",
         [](json& d) { d["Teams"][0]["Players"].erase(10); },
         {"\"/Teams/0/Players\"", "team 'Harbour Rovers'", "10 footballer(s), expected at least 11"}},
        {"one kit",
         [](json& d) { d["Teams"][1]["Kits"].erase(1); },
         {"team 'Glenmoor Vale'", "1 kit(s), expected at least 2"}},
        {"a misspelt field",
         [](json& d) { d["Teams"][0]["Players"][3]["Sped"] = 0.5; },
         {"team 'Harbour Rovers' player 3", "unknown field 'Sped'"}},
        {"an unknown formation",
         [](json& d) { d["Teams"][1]["FormationType"] = "FourFourFour"; },
         {"/Teams/1/FormationType", "field 'FormationType' must be one of FourFourTwo, FourTwoThreeOne"}},
        {"a corner taker outside the squad",
         [](json& d) { d["Teams"][0]["RightSideCornerKickTaker"] = 11; },
         {"field 'RightSideCornerKickTaker' is 11, expected 0 to 10"}},
        {"two teams with one short name",
         [](json& d) { d["Teams"][1]["ShortName"] = "HRV"; },
         {"team 'Glenmoor Vale'", "short name 'HRV' is already used by team 'Harbour Rovers'"}},
        {"two shirts with one number",
         [](json& d) { d["Teams"][0]["Players"][9]["KitNumber"] = "3"; },
         {"player 9", "shirt number '3' is already used by player 2"}},
        {"two footballers with one id",
         [](json& d) { d["Teams"][0]["Players"][6]["Id"] = 101; },
         {"player 6", "id 101 is already used by player 1"}},
        {"a colour that is not one",
         [](json& d) { d["Teams"][0]["Kits"][0]["Color"] = "#12345"; },
         {"/Teams/0/Kits/0/Color", "team 'Harbour Rovers' kit 0", "must be a colour"}},
        {"a kit pattern nobody can paint",
         [](json& d) { d["Teams"][0]["Kits"][1]["InFieldPlayerKit"]["Pattern"] = "camouflage"; },
         {"/Teams/0/Kits/1/InFieldPlayerKit", "must be one of plain, stripes, hoops, halves, sash"}},
        {"a team without a name",
         [](json& d) { d["Teams"][1].erase("Name"); },
         {"\"/Teams/1\"", "team 1: missing field 'Name'"}},
        {"no teams", [](json& d) { d["Teams"] = json::array(); }, {"teams.json", "no teams"}},
    };
    ExpectRejected(TeamsDocument(), cases, ParseTeams);
}

TEST(ContentValidation, UnreadableFilesAreContentErrorsOfThatFile) {
    // The text breaks off inside an array, so the JSON itself cannot be read and the error has to
    // come before any check of the content.
    const std::string malformed = ErrorOf([] { ParseTeamsCollection("{\"Teams\": [", "teams.json"); });
    EXPECT_NE(malformed.find("teams.json"), std::string::npos);
    EXPECT_NE(malformed.find("malformed JSON"), std::string::npos);

    // This goes through the loader that opens a file rather than the text parser, and the message
    // must carry the whole path as it was given.
    const std::string missing = ErrorOf([] { LoadTactics("/nonexistent/elevens/tactics.json"); });
    EXPECT_NE(missing.find("/nonexistent/elevens/tactics.json"), std::string::npos);
    EXPECT_NE(missing.find("cannot open"), std::string::npos);
}

// ---------------------------------------------------------------- formations

namespace {

// Builds a formation that meets the marker rules the cases below break: eleven distinct labels
// with GK first, and kick-off markers in the team's own half, which is negative z, and outside the
// centre circle. The type serves as the name too, so the messages quote it.
json FormationEntry(const std::string& type) {
    static const char* labels[] = {"GK", "LB", "LCB", "RCB", "RB", "LM", "LCM", "RCM", "RM", "LS", "RS"};
    json positions = json::array();
    for (int i = 0; i < 11; ++i) {
        // The outfield markers are spread 5 apart across the pitch: index 1 stands at -20, index 4
        // at -5, index 5 at 0 and index 10 at 25. The goalkeeper stays in the middle.
        const double x = i == 0 ? 0.0 : -25.0 + 5.0 * i;
        positions.push_back({{"Label", labels[i]},
                             {"Attacking", {x, 0, i == 0 ? -38 : 10}},
                             {"Defending", {x, 0, i == 0 ? -43 : -30}},
                             {"CurrentHome", {x, 0, i == 0 ? -42 : -10}},
                             {"KickOff", {x, 0, i == 0 ? -43 : -12}}});
    }
    return {{"FormationName", type}, {"FormationType", type}, {"Icon", Image("pitch")}, {"Positions", positions}};
}
json FormationsDocument() {
    // There is one formation for each type, since a type without one is an error. Their order is
    // what the indexes in the tests refer to.
    return {{"Formations",
             {FormationEntry("FourFourTwo"), FormationEntry("FourTwoThreeOne"), FormationEntry("FourThreeThree"),
              FormationEntry("FourOneTwoOneTwo")}}};
}
void ParseFormations(const std::string& text) { ParseFormationLayouts(text, "formations.json"); }

}  // namespace

TEST(ContentValidation, AWellFormedFormationsFileGivesElevenMarkersPerSet) {
    const auto layouts = ParseFormationLayouts(FormationsDocument().dump(), "formations.json");
    ASSERT_EQ(layouts.size(), 4u);
    const FormationLayout& f = layouts[2];
    EXPECT_EQ(f.FormationType, FormationTypeEnum::FourThreeThree);
    // Stops the test before the sets are indexed when one of them does not hold eleven markers.
    for (const auto* set : {&f.Attacking, &f.Defending, &f.CurrentHome, &f.KickOff}) ASSERT_EQ(set->size(), 11u);
    EXPECT_EQ(f.KickOff[4].Name, "RB");
    EXPECT_EQ(f.Attacking[4].Name, "RB");
    // Index 4 gives x = -25 + 5 * 4 = -5, and the outfield kick-off markers have z = -12.
    EXPECT_EQ(f.KickOff[4].Position, engine::Vec3(-5, 0, -12));
    EXPECT_EQ(f.Defending[0].Position, engine::Vec3(0, 0, -43));
}

TEST(ContentValidation, BadFormationsAreRejectedNamingTheFileAndTheEntry) {
    // These cases need the whole document to be right apart from one thing, because the rules
    // reach across entries: labels are compared within a formation and types between formations.
    const std::vector<BadContent> cases = {
        {"ten markers",
         [](json& d) { d["Formations"][0]["Positions"].erase(10); },
         {"formations.json", "\"/Formations/0/Positions\"", "formation 'FourFourTwo': 10 position(s), expected 11"}},
        {"twelve markers",
         [](json& d) { d["Formations"][1]["Positions"].push_back(d["Formations"][1]["Positions"][5]); },
         {"formation 'FourTwoThreeOne': 12 position(s), expected 11"}},
        {"a kick-off marker in the opponent's half",
         [](json& d) {
             // The marker's z of 4 is positive, which puts it beyond the halfway line.
             d["Formations"][2]["Positions"][3]["KickOff"] = {5, 0, 4};
         },
         {"/Formations/2/Positions/3/KickOff", "formation 'FourThreeThree' position 3", "own half"}},
        {"a kick-off marker inside the centre circle",
         [](json& d) {
             // The marker is in its own half but only about 5.8 from the centre spot, so the
             // circle is the rule it breaks.
             d["Formations"][0]["Positions"][6]["KickOff"] = {3, 0, -5};
         },
         {"position 6", "inside the centre circle"}},
        {"the taker's own marker inside the centre circle",
         [](json& d) {
             // Index 10 is the marker nearest the ball here, and the rule makes no exception for
             // it.
             d["Formations"][0]["Positions"][10]["KickOff"] = {0, 0, -1};
         },
         {"position 10", "inside the centre circle"}},
        {"nobody near enough for the kick-off pass",
         [](json& d) {
             // Element 2 of a marker is its z. Moving the first ten back to -25 leaves nobody
             // closer than 25 to the centre spot, as the untouched index 10 stands at x = 25, z =
             // -12, about 27.7 away. Every marker still obeys the rules on the half and the
             // circle, so only the pass can fail.
             for (int i = 0; i < 10; ++i) d["Formations"][3]["Positions"][i]["KickOff"][2] = -25;
         },
         {"formation 'FourOneTwoOneTwo'", "kick-off pass would find nobody"}},
        {"a marker off the pitch",
         [](json& d) {
             d["Formations"][0]["Positions"][9]["Attacking"] = {0, 0, 50};
         },
         {"/Formations/0/Positions/9/Attacking", "off the pitch"}},
        {"a label that is no position",
         [](json& d) { d["Formations"][0]["Positions"][2]["Label"] = "Sweeper"; },
         {"position 2", "field 'Label' must be one of GK, LB"}},
        {"the goalkeeper not first",
         [](json& d) {
             // The two labels change places instead of one being overwritten, so each still occurs
             // once and the order is the only fault.
             d["Formations"][0]["Positions"][0]["Label"] = "LB";
             d["Formations"][0]["Positions"][1]["Label"] = "GK";
         },
         {"position 0", "must be the goalkeeper's (GK), found 'LB'"}},
        {"a label twice",
         [](json& d) { d["Formations"][0]["Positions"][7]["Label"] = "LCM"; },
         {"position 7", "label 'LCM' is already used by position 6"}},
        {"a type without a formation",
         [](json& d) { d["Formations"].erase(3); },
         {"\"/Formations\"", "no formation of type 'FourOneTwoOneTwo'"}},
        {"a type twice",
         [](json& d) { d["Formations"][3]["FormationType"] = "FourFourTwo"; },
         {"formation 3", "type 'FourFourTwo' is already used by formation 0"}},
    };
    ExpectRejected(FormationsDocument(), cases, ParseFormations);
}

// ---------------------------------------------------------------- tactics, difficulty, settings

namespace {

// One tactic of each type, in an order the cases depend on: the slow attack is entry 2, and the
// deep defence is entry 0.
json TacticsDocument() {
    json attack = json::array(), defend = json::array();
    for (const char* t : {"Fast", "Normal", "Slow"})
        attack.push_back({{"Name", t},
                          {"AttackType", t},
                          {"ForwardRunProbability", 0.4},
                          {"LongBallProbability", 0.3},
                          {"PushAheadRatio", 1.2},
                          {"PushForwardFrequency", 0.6},
                          {"TransistIntoAttackSpeed", 0.8}});
    // Turning entry 2 into a second "Deep" also leaves no "Normal" defence, and the case expects
    // the duplicate to be the fault reported.
    for (const char* t : {"Deep", "High", "Normal"})
        defend.push_back({{"Name", t},
                          {"DefendType", t},
                          {"PushBackRatio", 1.2},
                          {"TightPressFrequency", 0.5},
                          {"TransistIntoDefendSpeed", 0.6}});
    return {{"AttackTactics", attack}, {"DefendTactics", defend}};
}

// Some values are bound to each other: Speed has to be above JogSpeed, here 7.5 against 4.
// DistanceThreatMax is the inner radius and DistanceThreatMin the outer one, despite their names,
// so 1.5 against 4 is valid and raising DistanceThreatMax to 6 is refused.
json Params() {
    return {{"AiUpdateFrequency", 0.3},
            {"TightPressFrequency", 0.5},
            {"DistancePassMax", 20},
            {"DistancePassMin", 5},
            {"DistanceShotValidMax", 24},
            {"DistanceTendGoal", 2},
            {"DistanceThreatMax", 1.5},
            {"DistanceThreatMin", 4},
            {"DistanceThreatTrack", 1.5},
            {"DistanceWonderMax", 18},
            {"VelocityLongPassArrive", 15},
            {"VelocityShortPassArrive", 9},
            {"VelocityShotArrive", 20},
            {"DiveDistance", 2.5},
            {"DiveSpeed", 6},
            {"JogSpeed", 4},
            {"JumpHeight", 0.6},
            {"Power", 32},
            {"Reach", 0.8},
            {"Speed", 7.5}};
}
// Both sides of a level get the same values, so a case shows which side is at fault through the
// message alone. The rows run Easy, Normal, Hard, which gives the indexes 0 to 2 used below.
json DifficultyDocument() {
    json rows = json::array();
    for (const char* level : {"Easy", "Normal", "Hard"})
        rows.push_back({{"Name", level},
                        {"MatchDifficultyType", level},
                        {"MatchDifficultyUserTeamParams", Params()},
                        {"MatchDifficultyCPUTeamParams", Params()}});
    return {{"MatchDifficulties", rows}};
}

}  // namespace

TEST(ContentValidation, BadTacticsDifficultiesAndSettingsAreRejected) {
    // The three documents are checked one after another, each with a parser that supplies the file
    // name its messages should carry.
    ExpectRejected(TacticsDocument(),
                   {{"no slow attack",
                     [](json& d) { d["AttackTactics"].erase(2); },
                     {"tactics.json", "\"/AttackTactics\"", "no attack tactic of type 'Slow'"}},
                    {"a probability above 1",
                     [](json& d) { d["AttackTactics"][1]["LongBallProbability"] = 1.5; },
                     {"attack tactic 1", "field 'LongBallProbability' is 1.5, expected 0 to 1"}},
                    {"two deep defences",
                     [](json& d) { d["DefendTactics"][2]["DefendType"] = "Deep"; },
                     {"defence tactic 2", "type 'Deep' is already used by defence tactic 0"}}},
                   [](const std::string& text) { ParseTactics(text, "tactics.json"); });

    ExpectRejected(
        DifficultyDocument(),
        {{"no hard row",
          [](json& d) { d["MatchDifficulties"].erase(2); },
          {"difficulty.json", "no row for level 'Hard'"}},
         {"a missing value",
          [](json& d) { d["MatchDifficulties"][2]["MatchDifficultyCPUTeamParams"].erase("Reach"); },
          {"/MatchDifficulties/2/MatchDifficultyCPUTeamParams", "difficulty 'Hard' CPU side: missing value 'Reach'"}},
         {"top speed below jog speed",
          [](json& d) { d["MatchDifficulties"][0]["MatchDifficultyUserTeamParams"]["Speed"] = 3.5; },
          {"difficulty 'Easy' user side", "must be above JogSpeed"}},
         {"inner threat radius outside the outer one",
          [](json& d) { d["MatchDifficulties"][1]["MatchDifficultyUserTeamParams"]["DistanceThreatMax"] = 6; },
          {"difficulty 'Normal' user side", "DistanceThreatMax (6)"}},
         {"a level twice",
          [](json& d) { d["MatchDifficulties"][2]["MatchDifficultyType"] = "Easy"; },
          {"level already described by difficulty 0"}}},
        [](const std::string& text) { ParseMatchDifficulties(text, "difficulty.json"); });

    const json settings = {{"MatchSettings", {{"IsRadarOn", true}, {"HalfLength", 4}, {"MatchDifficulty", "Hard"}}},
                           {"SoundSettings", {{"IsSoundOn", false}, {"MusicVolume", 0.3}, {"SfxVolume", 0.9}}}};
    // The unspoilt settings are parsed first, which shows that the rejection further down comes
    // from the edited field. The half length is written as a whole number and read as a float.
    const SettingsDto parsed = ParseDefaultSettings(settings.dump(), "default-settings.json");
    EXPECT_TRUE(parsed.MatchSettings().IsRadarOn());
    EXPECT_FLOAT_EQ(parsed.MatchSettings().HalfLength(), 4.0f);
    EXPECT_EQ(parsed.MatchSettings().MatchDifficulty(), MatchDifficultyEnum::Hard);
    EXPECT_FALSE(parsed.SoundSettings().IsSoundOn());
    EXPECT_FLOAT_EQ(parsed.SoundSettings().SfxVolume(), 0.9f);
    ExpectRejected(settings,
                   {{"a half of no length",
                     [](json& d) { d["MatchSettings"]["HalfLength"] = 0; },
                     {"default-settings.json", "match settings", "field 'HalfLength' is 0, expected 1 to 45"}}},
                   [](const std::string& text) { ParseDefaultSettings(text, "default-settings.json"); });
}

// ---------------------------------------------------------------- every JSON asset

namespace {

// The text parser of each JSON file of the assets, by its path under the assets folder.
using TextParser = std::function<void(const std::string& text, const std::string& file)>;
// The keys are paths relative to the assets folder with forward slashes, and have to match the
// files exactly: the overflow test fails for a JSON asset without an entry here and for an entry
// without a file.
std::map<std::string, TextParser> AssetParsers() {
    auto scene = [](const std::string& text, const std::string& file) {
        // A scene is loaded into a live engine, so each call makes its own; whatever a failed load
        // leaves behind goes away with it.
        engine::Engine engine;
        engine::Scene& s = engine.scenes().CreateScene("Spoilt");
        engine::LoadSceneText(s, text, file);
    };
    auto animator = [](const std::string& text, const std::string& file) {
        engine::ParseAnimatorController(text, file);
    };
    return {
        {"data/teams.json", [](const std::string& t, const std::string& f) { ParseTeamsCollection(t, f); }},
        {"data/tactics.json", [](const std::string& t, const std::string& f) { ParseTactics(t, f); }},
        {"data/formations.json", [](const std::string& t, const std::string& f) { ParseFormationLayouts(t, f); }},
        {"data/difficulty.json", [](const std::string& t, const std::string& f) { ParseMatchDifficulties(t, f); }},
        {"data/default-settings.json", [](const std::string& t, const std::string& f) { ParseDefaultSettings(t, f); }},
        {"data/sounds.json", [](const std::string& t, const std::string& f) { ParseSoundTable(t, f); }},
        {"animators/Footballer.json", animator},
        {"animators/Goalkeeper.json", animator},
        {"scenes/StartScene.json", scene},
        {"scenes/MenuScene.json", scene},
        {"scenes/GameOnScene.json", scene},
    };
}

// The JSON pointer of the first number of `doc` (in its stored order), empty when none.
std::string FirstNumber(const json& doc, const std::string& at = "") {
    // A depth-first search that builds the pointer on the way down: {"Teams": [{"Id": 100}]} gives
    // /Teams/0/Id. Keys are joined as they are, so this suits documents whose keys contain no
    // slash or tilde.
    if (doc.is_number()) return at.empty() ? "/" : at;
    // The type check keeps strings and booleans out of the loop. The library lets such a value be
    // iterated as a single element that is the value itself, so without the check the search would
    // call itself forever.
    for (auto it = doc.begin(); (doc.is_object() || doc.is_array()) && it != doc.end(); ++it) {
        // Only an object's iterator has a key and only an array's can be subtracted, so the wrong
        // branch would throw.
        const std::string child = at + "/" + (doc.is_object() ? it.key() : std::to_string(it - doc.begin()));
        if (std::string found = FirstNumber(*it, child); !found.empty()) return found;
    }
    return "";
}

}  // namespace

// A number no double holds (1e999) anywhere in any JSON asset is a fault of that file at
// that place, like any other, rather than the JSON library's bare "number overflow".
TEST(ContentValidation, ANumberOutOfRangeInAnyJsonAssetNamesTheFileAndThePlace) {
    const std::map<std::string, TextParser> parsers = AssetParsers();
    const std::filesystem::path root = engine::AssetRoot();
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        // Made relative and given forward slashes so that it equals a key of the parser table on
        // any platform.
        const std::string name = entry.path().lexically_relative(root).generic_string();
        SCOPED_TRACE(name);
        auto parser = parsers.find(name);
        // A new JSON asset fails here until it gets an entry in AssetParsers, so it cannot go
        // untested unnoticed.
        ASSERT_NE(parser, parsers.end()) << "a JSON asset this test does not know how to load";
        ++files;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        json doc = json::parse(text.str());
        const std::string pointer = FirstNumber(doc);
        ASSERT_FALSE(pointer.empty());
        // A json value cannot hold 1e999 as a number, so a marker string takes the place of the
        // first number and is swapped for the digits once the document is text.
        doc[json::json_pointer(pointer)] = "@overflow@";
        for (const char* number : {"1e999", "-1e999"}) {
            // The text is made anew for each of the two numbers because the replacement uses up
            // the marker. The marker's quotation marks are replaced with it, which leaves a bare
            // number rather than a string.
            std::string spoilt = doc.dump(1);
            spoilt.replace(spoilt.find("\"@overflow@\""), std::string("\"@overflow@\"").size(), number);
            try {
                parser->second(spoilt, name);
                ADD_FAILURE() << number << " at " << pointer << " was accepted";
            } catch (const engine::ContentError& e) {
                // The error has to give the file name exactly as it was passed in, the pointer of
                // the changed value, the number as written and the line it stands on.
                EXPECT_EQ(e.file(), name);
                EXPECT_EQ(e.pointer(), pointer) << e.what();
                EXPECT_NE(e.reason().find(number), std::string::npos) << e.what();
                EXPECT_NE(e.reason().find("line "), std::string::npos) << e.what();
            }
        }
    }
    // Each file counted had an entry of its own, so equal totals mean that no entry was left
    // without a file.
    EXPECT_EQ(files, static_cast<int>(parsers.size())) << "every asset parser was tried";
}

// The footballers' controllers may name only poses the game draws: a misspelt pose stops
// the load with the file and the place, as the animators' README says (it was taken, and
// the footballer stood in no pose at all).
TEST(ContentValidation, AControllerNamingAPoseTheGameDoesNotDrawDoesNotLoad) {
    RegisterAnimationRelays();
    for (const char* name : {"Footballer", "Goalkeeper"}) {
        SCOPED_TRACE(name);
        const std::string file = engine::AssetPath(std::string("animators/") + name + ".json");
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // The shipped controller has to load as it is, so that the later error can be put down to
        // the changed pose.
        EXPECT_NO_THROW(engine::ParseAnimatorController(text.str(), file));

        json doc = json::parse(text.str());
        const std::string pointer = "/layers/0/states/0/pose";
        // Assigning through a pointer can create a member that was missing, so this makes sure
        // that the next line replaces an existing pose.
        ASSERT_TRUE(doc.contains(json::json_pointer(pointer))) << "the first state shows a pose";
        doc[json::json_pointer(pointer)] = "no_such_pose";
        try {
            engine::ParseAnimatorController(doc.dump(), file);
            ADD_FAILURE() << "the pose was taken";
        } catch (const engine::ContentError& e) {
            // Here the parser was given the full asset path, so the error carries that and not the
            // path relative to the assets folder.
            EXPECT_EQ(e.file(), file);
            EXPECT_EQ(e.pointer(), pointer) << e.what();
            EXPECT_NE(e.reason().find("no_such_pose"), std::string::npos) << e.what();
        }
    }
}
