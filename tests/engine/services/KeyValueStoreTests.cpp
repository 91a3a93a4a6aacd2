/*
 * Tests a store of integers and strings kept in one JSON file, using real files in a directory
 * made for each test. Most tests change a store and then open a second one on the same path, so
 * what they compare has passed through the disk. Others put raw bytes in place first and follow
 * what opening does to them, what the first change does, and which neighbouring files remain. The
 * game's default store is reached through an environment variable, which its test switches and
 * then restores.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/KeyValueStore.h"
#include "engine/services/Storage.h"

namespace fs = std::filesystem;
using engine::KeyValueStore;

namespace {

// A directory of this test's own: tests of several executables run side by side.
class KeyValueStoreTest : public ::testing::Test {
protected:
    fs::path dir;
    std::string file;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir =
            fs::temp_directory_path() / ("elevens_kv_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        // A run that ended before TearDown may have left a directory of the same name, since
        // process ids are reused; its files would spoil the counts.
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = (dir / "prefs.json").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    // Binary mode keeps NUL and newline bytes as given, and the stream closes on return, so the
    // content is complete before a store opens the file.
    void WriteRaw(const std::string& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
};

}  // namespace

TEST_F(KeyValueStoreTest, ValuesComeBackInAFreshStore) {
    {
        // The inner block destroys this store before the next one opens, so the checks below can
        // only be met from the file.
        KeyValueStore store(file);
        store.SetInt("firsttime", 1);
        store.SetInt("cash", -500);
        store.SetInt("max", INT_MAX);
        store.SetInt("min", INT_MIN);
        store.SetString("username", "Player \"one\"\nsecond line");
        store.SetString("empty", "");
        store.SetString("unicode", "Zagreb \xc5\xbeuto \xe2\x9a\xbd");
        store.SetString("gone", "soon");
        store.DeleteKey("gone");
        store.SetString("myplayerkits", "was a string");
        store.SetInt("myplayerkits", 2);  // a key holds one value; the later kind wins
    }
    KeyValueStore again(file);
    EXPECT_EQ(again.GetInt("firsttime"), 1);
    EXPECT_EQ(again.GetInt("cash"), -500);
    EXPECT_EQ(again.GetInt("max"), INT_MAX);
    EXPECT_EQ(again.GetInt("min"), INT_MIN);
    EXPECT_EQ(again.GetString("username"), "Player \"one\"\nsecond line");
    EXPECT_TRUE(again.HasKey("empty"));
    // A stored empty string counts as a value, so the default is not used for it.
    EXPECT_EQ(again.GetString("empty", "default"), "");
    EXPECT_EQ(again.GetString("unicode"), "Zagreb \xc5\xbeuto \xe2\x9a\xbd");
    EXPECT_FALSE(again.HasKey("gone"));
    EXPECT_EQ(again.GetInt("myplayerkits", -1), 2);
    // The integer written last has replaced the string, so asking for a string finds none and
    // gives the default.
    EXPECT_EQ(again.GetString("myplayerkits", "none"), "none");
    EXPECT_EQ(again.GetInt("never set", 42), 42);
}

// The store does not convert between kinds: the text "5" read as an integer gives the default 7,
// not 5, although HasKey still reports the key.
TEST_F(KeyValueStoreTest, AValueOfTheOtherKindReadsAsTheDefault) {
    KeyValueStore store(file);
    store.SetString("number as text", "5");
    store.SetInt("number", 5);
    EXPECT_TRUE(store.HasKey("number as text"));
    EXPECT_EQ(store.GetInt("number as text", 7), 7);
    EXPECT_EQ(store.GetString("number", "d"), "d");
    EXPECT_EQ(store.GetInt("number", 7), 5);
}

TEST_F(KeyValueStoreTest, ABrokenFileReadsAsEmptyAndIsThenRewrittenWhole) {
    const std::vector<std::string> broken = {
        "",
        "not json at all",
        "{\"firsttime\": 1",  // cut short
        "[1, 2, 3]",
        "5",
        "null",
        std::string("\x00\xff\xfe{\"a\":1}", 10),
    };
    for (const std::string& bytes : broken) {
        SCOPED_TRACE("file content: " + bytes);
        WriteRaw(bytes);
        engine::LogCapture quiet;
        KeyValueStore store(file);
        EXPECT_FALSE(store.HasKey("firsttime"));
        EXPECT_EQ(store.GetInt("firsttime", 0), 0);
        store.SetInt("firsttime", 1);
        store.SetString("username", "Coach");

        // The first store is still alive here, so both values must have been written by the
        // setters themselves and not by a destructor or a later Save.
        KeyValueStore again(file);
        EXPECT_EQ(again.GetInt("firsttime"), 1);
        EXPECT_EQ(again.GetString("username"), "Coach");
        // Nothing of the broken content survives in the new file.
        std::optional<std::string> text = engine::ReadWholeFile(file);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->front(), '{');
        EXPECT_EQ(text->find("not json"), std::string::npos);
    }
}

TEST_F(KeyValueStoreTest, EntriesThatAreNeitherIntegersNorStringsAreDroppedAndTheRestKept) {
    // Values are dropped, not adjusted: 99999999999 is above the largest 32-bit int, 2147483647,
    // and is neither clamped nor wrapped, 1.5 is not rounded, and true does not become 1.
    WriteRaw(R"({"a": 1, "b": 1.5, "c": true, "d": "x", "e": 99999999999, "f": [1], "g": {"h": 2},
                 "i": null, "j": -3})");
    engine::LogCapture log;
    KeyValueStore store(file);
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_EQ(store.GetString("d"), "x");
    EXPECT_EQ(store.GetInt("j"), -3);
    for (const char* dropped : {"b", "c", "e", "f", "g", "i"}) EXPECT_FALSE(store.HasKey(dropped)) << dropped;
    EXPECT_TRUE(log.Contains("'e'")) << "a dropped entry is named in the log";
}

TEST_F(KeyValueStoreTest, SavingIntoAMissingDirectoryCreatesIt) {
    std::string deep = (dir / "not" / "yet" / "there" / "prefs.json").string();
    KeyValueStore store(deep);
    store.SetInt("gfxGraphics", 1);
    EXPECT_TRUE(fs::is_regular_file(deep));
    EXPECT_EQ(KeyValueStore(deep).GetInt("gfxGraphics"), 1);
}

TEST_F(KeyValueStoreTest, AFailedWriteKeepsTheValueAndSaysWhy) {
    // A regular file where the directory should be: the directory cannot be made.
    WriteRaw("I am a file");
    // The path treats the regular file as a directory, which fails whatever the user's permissions
    // are.
    std::string blocked = file + "/prefs.json";
    engine::LogCapture log;
    KeyValueStore store(blocked);
    store.SetInt("cash", 500);
    // The setter has already tried to write and failed, yet the new value stays readable in
    // memory; the explicit Save then reports the failure through its result and LastError.
    EXPECT_EQ(store.GetInt("cash"), 500);
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.LastError().empty());
    EXPECT_TRUE(log.Contains("not written"));
}

TEST_F(KeyValueStoreTest, TheGameStoreLivesInTheCurrentDataDirectory) {
    const char* previous = std::getenv("ELEVENS_DATA_DIR");
    // Copied at once, because the setenv calls below may invalidate the pointer that getenv
    // returned.
    std::string saved = previous ? previous : "";
    std::string first = (dir / "first").string(), second = (dir / "second").string();

    ::setenv("ELEVENS_DATA_DIR", first.c_str(), 1);
    // The test never creates this directory, so the first change has to make it along with
    // prefs.json.
    KeyValueStore::Default().SetInt("firsttime", 1);
    EXPECT_TRUE(fs::is_regular_file(first + "/prefs.json"));

    ::setenv("ELEVENS_DATA_DIR", second.c_str(), 1);
    // Default looks at the variable on each call instead of fixing its directory at first use; a
    // store kept from the call above would still have the key.
    EXPECT_FALSE(KeyValueStore::Default().HasKey("firsttime")) << "a new directory, a new store";

    ::setenv("ELEVENS_DATA_DIR", first.c_str(), 1);
    EXPECT_EQ(KeyValueStore::Default().GetInt("firsttime"), 1);

    // An unset variable is removed again and not set to an empty string, so later tests in this
    // process find the environment as it was.
    if (previous)
        ::setenv("ELEVENS_DATA_DIR", saved.c_str(), 1);
    else
        ::unsetenv("ELEVENS_DATA_DIR");
}

namespace {
// The files beside the store whose names start with `prefix`, with their content.
std::map<std::string, std::string> FilesStartingWith(const fs::path& dir, const std::string& prefix) {
    // The map orders the names, so callers can compare them without depending on the order in
    // which the directory lists its entries.
    std::map<std::string, std::string> found;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test; an empty prefix accepts every name. A file that cannot be read appears as
        // "?".
        if (name.rfind(prefix, 0) == 0) found[name] = engine::ReadWholeFile(e.path().string()).value_or("?");
    }
    return found;
}
}  // namespace

// A file the store could not take in whole is someone's lost values: the first change
// moves it aside, with a line in the log, and only then writes the new store.
TEST_F(KeyValueStoreTest, AFileThatCannotBeReadWholeIsKeptAsideBeforeTheFirstChangeReplacesIt) {
    const std::vector<std::string> broken = {
        "not json at all",
        "{\"firsttime\": 1, \"cash\": 2000",  // cut short
        "[1, 2, 3]",
        std::string("\x00\xff\xfe{\"a\":1}", 10),
        R"({"cash": 1500, "bonus": 1e10})",  // one entry the store cannot hold
    };
    for (const std::string& bytes : broken) {
        SCOPED_TRACE("file content: " + bytes);
        // Each round starts with an empty directory; a file set aside in the round before would
        // make the count below 2.
        for (const auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
        WriteRaw(bytes);
        engine::LogCapture log;
        KeyValueStore store(file);
        EXPECT_EQ(engine::ReadWholeFile(file), bytes) << "reading changes nothing";
        store.SetInt("firsttime", 1);

        // Matched by prefix because the rest of the name is chosen by the store; the log check
        // below takes the full name from what was found.
        const auto aside = FilesStartingWith(dir, "prefs.json.unreadable-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(aside.begin()->second, bytes);
        EXPECT_TRUE(log.Contains("kept aside as '" + (dir / aside.begin()->first).string() + "'"));
        EXPECT_EQ(KeyValueStore(file).GetInt("firsttime"), 1);
        // Once aside, later changes just write.
        store.SetInt("cash", 7);
        // Still one: the file now in place was written by the store itself, so the second change
        // has nothing to preserve.
        EXPECT_EQ(FilesStartingWith(dir, "prefs.json.unreadable-").size(), 1u);
    }
}

TEST_F(KeyValueStoreTest, AGoodFileIsReplacedWithNothingKeptAside) {
    { KeyValueStore(file).SetInt("firsttime", 1); }
    KeyValueStore store(file);
    store.SetInt("cash", 500);
    // The prefix also covers temporary files and files set aside, so a count of 1 means only the
    // store itself is there.
    EXPECT_EQ(FilesStartingWith(dir, "prefs.json").size(), 1u);
}

// Saves killed before their rename leave their temporary files; opening the store removes
// them, but not the one a save still writing holds, nor files that only look alike.
TEST_F(KeyValueStoreTest, TemporaryFilesOfKilledSavesGoWhenTheStoreOpens) {
    { KeyValueStore(file).SetInt("firsttime", 1); }
    // The names end in exactly six characters, from 000000 to 000149, the form the store takes for
    // its own temporary files.
    for (int i = 0; i < 150; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "prefs.json.tmp-%06d", i);
        std::ofstream(dir / name) << "{\"half\": ";
    }
    // This suffix has six characters too, so only the lock taken below keeps the file from being
    // removed.
    const fs::path held = dir / "prefs.json.tmp-InUse1";
    std::ofstream(held) << "{";
    const int fd = ::open(held.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // A flock lock belongs to this opening of the file, so it also conflicts with an attempt made
    // through another descriptor in the same process. It must be held until the store has opened,
    // hence the close at the very end.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    // Each name misses the pattern in one way: an eight-character suffix, another base name, and
    // the marker of a file set aside.
    for (const char* other : {"prefs.json.tmp-toolong1", "other.json.tmp-abcdef", "prefs.json.unreadable-x"})
        std::ofstream(dir / other) << "keep";

    engine::LogCapture log;
    KeyValueStore store(file);
    EXPECT_EQ(store.GetInt("firsttime"), 1);
    const auto left = FilesStartingWith(dir, "");
    std::vector<std::string> names;
    for (const auto& [name, content] : left) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"other.json.tmp-abcdef", "prefs.json", "prefs.json.tmp-InUse1",
                                               "prefs.json.tmp-toolong1", "prefs.json.unreadable-x"}));
    // Exactly the 150 abandoned files are counted; the locked one and the lookalikes are not.
    EXPECT_TRUE(log.Contains("removed 150 temporary files"));
    ::close(fd);
}
