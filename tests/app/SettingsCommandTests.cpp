// elevens --settings, run as a function with ELEVENS_DATA_DIR pointing at a fresh folder.
#include "SettingsCommand.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "game/Data/SettingsFile.h"
#include "game/Data/SettingsTestSupport.h"

using namespace settings_test;
namespace fs = std::filesystem;

namespace {
// Runs the settings command in-process and checks three things together: the exit code, the text
// on the two streams, and the bytes left in the settings file. Each test passes arguments through
// the Settings helper, which packs the results into an Outcome whose last output line is the JSON
// record. Expected files are built with WriteSettingsGraph and compared byte for byte, so a save
// is checked without relying on the command to read it back. Tests that need a saved, unusual or
// broken file must put it in place before the call they examine.
struct Outcome {
    int code = 0;
    std::string out, err;
    // Drops one trailing newline, then takes what follows the last remaining one. With a single
    // line rfind gives npos, and npos + 1 wraps to 0, so the whole text is returned.
    std::string LastLine() const {
        std::string s = out;
        if (!s.empty() && s.back() == '\n') s.pop_back();
        return s.substr(s.rfind('\n') + 1);
    }
};

Outcome Settings(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    Outcome r;
    r.code = RunSettingsCommand(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

class SettingsCommand : public DataDirTest {};
}  // namespace

TEST_F(SettingsCommand, ShowsTheDefaultsWhenNothingIsSaved) {
    Outcome r = Settings({});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string path = SettingsPath().string();
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "Settings file: " + path);
    EXPECT_EQ(r.LastLine(), "{\"path\": \"" + path +
                                "\", \"source\": \"defaults\", \"reason\": \"there is no saved file yet\", "
                                "\"IsRadarOn\": true, \"HalfLength\": 3, \"MatchDifficulty\": \"Normal\", "
                                "\"IsSoundOn\": true, \"MusicVolume\": 0.6, \"SfxVolume\": 0.8}");
    // Showing the settings must not write anything, not even the folder.
    EXPECT_FALSE(fs::exists(dir_ / "Data"));
}

TEST_F(SettingsCommand, ChangesAndSavesTheRecordAndReadsItBack) {
    Outcome saved = Settings({"radar=off", "half-length=4", "difficulty=Hard", "sound=off", "music=0.3", "sfx=0.7"});
    ASSERT_EQ(saved.code, 0) << saved.err;
    const SettingsDto expected = Record(false, 4.0f, MatchDifficultyEnum::Hard, false, 0.3f, 0.7f);
    EXPECT_EQ(ReadBytes(SettingsPath()), WriteSettingsGraph(expected));

    // One change keeps the rest of what was saved.
    ASSERT_EQ(Settings({"difficulty=Easy"}).code, 0);
    Outcome show = Settings({});
    ASSERT_EQ(show.code, 0);
    nlohmann::json j = nlohmann::json::parse(show.LastLine());
    EXPECT_EQ(j["source"], "file");
    EXPECT_FALSE(j.contains("reason"));
    EXPECT_EQ(j["IsRadarOn"], false);
    EXPECT_EQ(j["HalfLength"], 4);
    EXPECT_EQ(j["MatchDifficulty"], "Easy");
    EXPECT_EQ(j["IsSoundOn"], false);
    // Checked as text because parsing would hide how the floats are printed: 0.3f widened to
    // double is about 0.3000000119, and the output must still read 0.3.
    EXPECT_NE(show.LastLine().find("\"MusicVolume\": 0.3, \"SfxVolume\": 0.7}"), std::string::npos) << show.LastLine();
}

TEST_F(SettingsCommand, RefusesBadKeysAndValuesWithoutTouchingTheFile) {
    // A valid save first, so that every refusal below has existing bytes to leave unchanged.
    ASSERT_EQ(Settings({"music=0.5"}).code, 0);
    const std::string before = ReadBytes(SettingsPath());
    // The pair music=0.2, sfx=2 has a good change before a bad one: the whole call must be
    // refused, with no partial save.
    const std::vector<std::vector<std::string>> cases = {
        {"volume=1"},
        {"radar"},
        {"radar=yes"},
        {"radar=ON"},
        {"half-length=0"},
        {"half-length=45.5"},
        {"half-length=-3"},
        {"half-length=nan"},
        {"half-length=inf"},
        {"half-length=3min"},
        {"half-length= 3"},
        {"half-length="},
        {"difficulty=easy"},
        {"difficulty=Medium"},
        {"sound=1"},
        {"music=1.01"},
        {"sfx=-0.1"},
        {"sfx=0x1"},
        {"--quiet"},
        {"music=0.2", "sfx=2"},
        // Half lengths the menus cannot show: only 3, 4 and 5 are made here.
        {"half-length=2.5"},
        {"half-length=3.5"},
        {"half-length=45"},
        {"half-length=1e-40"},
        {"half-length=6"},
        {"half-length=2"},
        {"half-length=4.001"},
    };
    for (const auto& args : cases) {
        // The last argument labels a failure; in the two-argument case that is the bad one.
        SCOPED_TRACE(args.back());
        Outcome r = Settings(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.out.empty());
        // Exactly one newline means the error is a single complete line.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(ReadBytes(SettingsPath()), before);
    }
    // The ends of the ranges are accepted: volumes of exactly 0 and 1, and the longest half.
    EXPECT_EQ(Settings({"half-length=5", "music=0", "sfx=1"}).code, 0);
}

TEST_F(SettingsCommand, TakesTheThreeHalfLengthsOfTheMenusAndKeepsAStoredOtherOne) {
    for (const char* minutes : {"3", "4", "5"}) {
        SCOPED_TRACE(minutes);
        Outcome r = Settings({std::string("half-length=") + minutes});
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(nlohmann::json::parse(r.LastLine())["HalfLength"], std::stoi(minutes));
    }
    // A value saved some other way is read as it is and survives a change of something else.
    fs::create_directories(dir_ / "Data");
    // Written directly because the command itself refuses half-length=3.5.
    WriteBytes(SettingsPath(), WriteSettingsGraph(Record(true, 3.5f, MatchDifficultyEnum::Easy, true, 1, 1)));
    Outcome r = Settings({"radar=off"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.LastLine())["HalfLength"], 3.5);
    EXPECT_EQ(ReadBytes(SettingsPath()),
              WriteSettingsGraph(Record(false, 3.5f, MatchDifficultyEnum::Easy, true, 1, 1)));
}

TEST_F(SettingsCommand, ABrokenFileShowsTheDefaultsWithTheReasonAndStaysUntilASave) {
    fs::create_directories(dir_ / "Data");
    const std::string broken =
        WriteSettingsGraph(Record(true, 4, MatchDifficultyEnum::Easy, true, 1, 1)).substr(0, 120);
    // Only the first 120 bytes are stored, so the reader runs out of data partway through the
    // record.
    WriteBytes(SettingsPath(), broken);
    Outcome r = Settings({});
    ASSERT_EQ(r.code, 0);
    nlohmann::json j = nlohmann::json::parse(r.LastLine());
    EXPECT_EQ(j["source"], "defaults");
    EXPECT_NE(j["reason"].get<std::string>().find("ends early"), std::string::npos);
    EXPECT_EQ(j["HalfLength"], 3);
    // Falling back to the defaults only affects what is shown; the damaged bytes remain on disk.
    EXPECT_EQ(ReadBytes(SettingsPath()), broken);

    ASSERT_EQ(Settings({"radar=off"}).code, 0);
    // The new record is the defaults plus the one change. Nothing is salvaged from the broken
    // file: its half length of 4 and Easy give way to 3 and Normal.
    EXPECT_EQ(ReadBytes(SettingsPath()),
              WriteSettingsGraph(Record(false, 3.0f, MatchDifficultyEnum::Normal, true, 0.6f, 0.8f)));
}

TEST_F(SettingsCommand, PrintsValidJsonForAnyFolderName) {
    // The quote, backslash and tab need escaping in JSON, and the byte 0xff can never occur in
    // valid UTF-8.
    const fs::path odd = dir_ / "quote\"back\\slash\ttab\xff";
    fs::create_directories(odd);
    ::setenv("ELEVENS_DATA_DIR", odd.c_str(), 1);
    Outcome r = Settings({"sound=off"});
    ASSERT_EQ(r.code, 0) << r.err;
    nlohmann::json j = nlohmann::json::parse(r.LastLine());
    // The invalid byte comes back as EF BF BD, the UTF-8 form of the replacement character U+FFFD,
    // so the printed path differs from the real one there.
    EXPECT_EQ(j["path"], (dir_ / "quote\"back\\slash\ttab\xef\xbf\xbd" / "Data" / "Settings.binary").string());
    // The substitution is for printing only: the file is saved under the folder's original bytes.
    EXPECT_TRUE(fs::exists(odd / "Data" / "Settings.binary"));
}
