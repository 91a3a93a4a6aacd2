// The player's record: how matches count, the best win, and reading it back from the
// key-value store, where anything this game would not have written reads as no record.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/KeyValueStore.h"
#include "game/Data/WinRecord.h"

namespace fs = std::filesystem;
using engine::KeyValueStore;

namespace {

// Gives each test an empty directory of its own and the path of a store file in it. The file isn't
// created, so a test starts without a store unless it writes one.
class WinRecordStore : public ::testing::Test {
protected:
    fs::path dir;
    std::string file;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Test name and process id together keep parallel runs apart; a leftover directory under
        // the same name is cleared first.
        dir = fs::temp_directory_path() /
              ("elevens_record_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = (dir / "prefs.json").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    void WriteRaw(const std::string& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
};

struct Result {
    int goalsFor, goalsAgainst;
    const char* opponent;
};

// Builds a record by way of Add alone, so expected values in these tests follow the same counting
// rules as the game. A refused match fails the test but doesn't stop the loop.
WinRecord Played(const std::vector<Result>& results) {
    WinRecord r;
    for (const Result& m : results) EXPECT_TRUE(r.Add(m.goalsFor, m.goalsAgainst, m.opponent));
    return r;
}

}  // namespace

TEST(WinRecord, EachResultCountsOnceAndTheGoalsAddUp) {
    // Goals for are 2 + 0 + 1 + 4 + 1 = 8 and goals against 1 + 0 + 3 + 4 + 0 = 8, with wins over
    // GMV and KMU.
    const WinRecord r = Played({{2, 1, "GMV"}, {0, 0, "HRV"}, {1, 3, "NGA"}, {4, 4, "GMV"}, {1, 0, "KMU"}});
    EXPECT_EQ(r.Played, 5);
    EXPECT_EQ(r.Won, 2);
    EXPECT_EQ(r.Drawn, 2);
    EXPECT_EQ(r.Lost, 1);
    EXPECT_EQ(r.GoalsFor, 8);
    EXPECT_EQ(r.GoalsAgainst, 8);
    EXPECT_EQ(WinRecord{}.Played, 0) << "a new record is empty";
    EXPECT_FALSE(WinRecord{}.Best);
}

TEST(WinRecord, TheBestWinIsTheLargestMarginThenTheMostGoals) {
    struct Case {
        const char* what;
        std::vector<Result> results;
        WinRecord::BestWin best;
    };
    // Margin decides first, so 2-0 beats 4-3. Among 2-0, 4-2 and 3-1 the margin is 2 each time and
    // 4-2 has the most goals. A name the record can't store loses only the name: the win still
    // counts, with an empty opponent.
    const std::vector<Case> cases = {
        {"the only win", {{0, 2, "HRV"}, {1, 0, "GMV"}, {3, 3, "NGA"}}, {1, 0, "GMV"}},
        {"a larger margin wins over more goals", {{4, 3, "HRV"}, {2, 0, "GMV"}}, {2, 0, "GMV"}},
        {"a later larger margin replaces it", {{2, 0, "GMV"}, {5, 1, "KMU"}}, {5, 1, "KMU"}},
        {"same margin: more goals", {{2, 0, "GMV"}, {4, 2, "KMU"}, {3, 1, "NGA"}}, {4, 2, "KMU"}},
        {"an equal win keeps the first", {{3, 1, "GMV"}, {3, 1, "KMU"}}, {3, 1, "GMV"}},
        {"defeats and draws never count", {{2, 1, "GMV"}, {0, 6, "KMU"}, {7, 7, "NGA"}}, {2, 1, "GMV"}},
        {"an opponent name it cannot keep", {{2, 0, "TWO WORDS"}}, {2, 0, ""}},
        {"an over-long opponent name", {{2, 0, "ABCDEFGHIJKLMNOPQ"}}, {2, 0, ""}},
    };
    for (const Case& c : cases) {
        const WinRecord r = Played(c.results);
        ASSERT_TRUE(r.Best) << c.what;
        EXPECT_EQ(*r.Best, c.best) << c.what << ": " << r.Best->GoalsFor << "-" << r.Best->GoalsAgainst << " v "
                                   << r.Best->Opponent;
    }
    EXPECT_FALSE(Played({{0, 1, "GMV"}, {2, 2, "HRV"}}).Best) << "no win, no best win";
}

TEST(WinRecord, AMatchThatWouldOverflowACountIsRefusedAndChangesNothing) {
    struct Case {
        const char* what;
        WinRecord start;
        Result match;
    };
    // Draws carry the full count so that the start itself adds up: INT_MAX played, INT_MAX drawn.
    WinRecord full;
    full.Played = full.Drawn = INT_MAX;
    WinRecord goals;
    goals.Played = goals.Won = 1;
    // One short of the limit, so the 2-0 match would go past INT_MAX while the played count, 1 +
    // 1, still fits. Add therefore has to check each sum before it changes the first field.
    goals.GoalsFor = INT_MAX - 1;
    goals.Best = WinRecord::BestWin{INT_MAX - 1, 0, "GMV"};
    const std::vector<Case> cases = {
        {"played at its largest", full, {1, 0, "HRV"}},
        {"goals for at their largest", goals, {2, 0, "HRV"}},
        {"negative goals", WinRecord{}, {-1, 0, "HRV"}},
        {"negative goals against", WinRecord{}, {0, -3, "HRV"}},
    };
    for (const Case& c : cases) {
        WinRecord r = c.start;
        EXPECT_FALSE(r.Add(c.match.goalsFor, c.match.goalsAgainst, c.match.opponent)) << c.what;
        // Compares the whole record, so a count raised before the refusal would show.
        EXPECT_EQ(r, c.start) << c.what;
    }
}

TEST_F(WinRecordStore, ARecordSurvivesARestartUnderItsOneKey) {
    const WinRecord written = Played({{3, 0, "GMV"}, {1, 1, "HRV"}, {0, 2, "NGA"}});
    {
        KeyValueStore store(file);
        store.SetInt("firsttime", 1);
        written.Save(store);
    }
    KeyValueStore again(file);
    EXPECT_EQ(WinRecord::Load(again), written);
    // In order: the layout number 1, then 3 played, 1 won, 1 drawn, 1 lost, 4 goals for, 3
    // against, and the best win 3 0 GMV.
    EXPECT_EQ(again.GetString("winRecord"), "1 3 1 1 1 4 3 3 0 GMV") << "the stored line";
    EXPECT_EQ(again.GetInt("firsttime"), 1) << "the other values stay";
    EXPECT_EQ(WinRecord::Load(KeyValueStore((dir / "none.json").string())), WinRecord{}) << "no store yet";
}

TEST_F(WinRecordStore, ABrokenOrHostileStoreReadsAsAnEmptyRecordAndTheNextMatchStartsAfresh) {
    // Each line breaks one rule of the format or of the sums. Four counts of 2147483647 are each a
    // valid int, but won + drawn + lost overflows if it is added up as int. Where there is no best
    // win, the line holds 0 0 and a dash.
    const std::vector<std::string> stored = {
        R"({"winRecord": 12})",  // a number, not the line
        R"({"winRecord": ""})",
        R"({"winRecord": "garbage"})",
        R"({"winRecord": "2 1 1 0 0 1 0 1 0 GMV"})",    // another layout
        R"({"winRecord": "1 1 1 0 0 1 0 1 0"})",        // a word short
        R"({"winRecord": "1 1 1 0 0 1 0 1 0 GMV x"})",  // a word over
        R"({"winRecord": "1  1 1 0 0 1 0 1 0 GMV"})",   // an empty word
        R"({"winRecord": " 1 1 1 0 0 1 0 1 0 GMV"})",
        R"({"winRecord": "1 1 1 0 0 1 0 1 0 GMV "})",
        R"({"winRecord": "1 -1 0 0 0 0 0 0 0 -"})",  // negative
        R"({"winRecord": "1 +1 1 0 0 1 0 1 0 GMV"})",
        R"({"winRecord": "1 0x1 1 0 0 1 0 1 0 GMV"})",
        R"({"winRecord": "1 99999999999 0 0 0 0 0 0 0 -"})",  // beyond an int
        R"({"winRecord": "1 2147483647 2147483647 2147483647 2147483647 9 9 1 0 -"})",
        R"({"winRecord": "1 3 1 1 0 4 0 3 0 GMV"})",               // 1 + 1 + 0 is not 3
        R"({"winRecord": "1 0 0 0 0 5 2 0 0 -"})",                 // goals without a match
        R"({"winRecord": "1 1 1 0 0 0 0 0 0 -"})",                 // a win without a goal
        R"({"winRecord": "1 1 0 0 1 0 0 0 0 -"})",                 // a defeat without a goal against
        R"({"winRecord": "1 1 1 0 0 2 0 3 0 GMV"})",               // best win beyond the goals
        R"({"winRecord": "1 1 1 0 0 2 2 2 2 GMV"})",               // a best "win" that is a draw
        R"({"winRecord": "1 1 1 0 0 2 0 0 0 -"})",                 // a win and no best win
        R"({"winRecord": "1 1 0 1 0 2 2 2 0 GMV"})",               // a best win and no win
        R"({"winRecord": "1 1 1 0 0 2 0 2 0 ABCDEFGHIJKLMNOP"})",  // a name it never writes
        "{\"winRecord\": \"1 1 1 0 0 2 0 2 0 G\\u0001V\"}",
        "{\"winRecord\": \"1 1 1 0 0 2 0 2 0 GMV\\n\"}",
        "{\"winRecord\": \"" + std::string(400, '1') + "\"}",
        R"(["winRecord", "1 1 1 0 0 2 0 2 0 GMV"])",  // not a store at all
        "\x89PNG\r\n\x1a\n",
    };
    for (const std::string& bytes : stored) {
        WriteRaw(bytes);
        engine::LogCapture log;
        KeyValueStore store(file);
        EXPECT_EQ(WinRecord::Load(store), WinRecord{}) << bytes;
        // Goes on from the rejected record to show that nothing of the broken line leaks into the
        // next save.
        WinRecord next = WinRecord::Load(store);
        ASSERT_TRUE(next.Add(2, 1, "HRV"));
        next.Save(store);
        // Read through a new store, so the broken file must really have been replaced by a
        // readable one.
        EXPECT_EQ(WinRecord::Load(KeyValueStore(file)), Played({{2, 1, "HRV"}})) << "after " << bytes;
    }
}

TEST(WinRecord, EveryRecordItCanHoldReadsBackAsItself) {
    std::vector<WinRecord> records = {WinRecord{}, Played({{0, 0, "GMV"}}), Played({{0, 9, "GMV"}}),
                                      Played({{1, 0, ""}}), Played({{12, 11, "Q-L.A_9"}, {0, 0, "X"}})};
    // Filled in directly, as adding INT_MAX matches would take too long. The numbers are as long
    // as they get, and the best win of INT_MAX to INT_MAX - 1 still has a margin of 1.
    WinRecord big;
    big.Played = big.Won = INT_MAX;
    big.GoalsFor = big.GoalsAgainst = INT_MAX;
    big.Best = WinRecord::BestWin{INT_MAX, INT_MAX - 1, "ABCDEFGHIJKL"};
    records.push_back(big);
    for (const WinRecord& r : records) {
        const std::optional<WinRecord> back = WinRecord::Parse(r.Format());
        ASSERT_TRUE(back) << r.Format();
        EXPECT_EQ(*back, r) << r.Format();
    }
}
