// DataManager's saved settings: the first start, replacing the file, refusing a bad one
// without touching it, and saves that fail.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/Data/SettingsFile.h"
#include "game/Data/SettingsTestSupport.h"
#include "game/Managers/DataManager.h"
#include "engine/services/KeyValueStore.h"
#include "engine/services/Storage.h"

using namespace settings_test;
namespace fs = std::filesystem;

namespace {
// The two records differ in all six arguments, so a save that left the old file in place, or a
// load that mixed the two, cannot pass for the right one.
const SettingsDto kFirst = Record(true, 3.0f, MatchDifficultyEnum::Normal, true, 0.6f, 0.8f);
const SettingsDto kSecond = Record(false, 5.0f, MatchDifficultyEnum::Hard, false, 0.1f, 0.9f);

class SettingsPersistence : public DataDirTest {
protected:
    std::optional<SettingsDto> Load(std::string* why = nullptr) { return data_.GetData<SettingsDto>("Settings", why); }
    bool Save(const SettingsDto& s) { return data_.SaveData(s, "Settings"); }
    std::vector<std::string> DataFiles() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_ / "Data")) names.push_back(e.path().filename().string());
        return names;
    }
    DataManager data_;
    // What a save killed part way leaves in its temporary file.
    const std::string killedSaveBytes_ = WriteSettingsGraph(kFirst).substr(0, 100);
};

// Each comparison adds 0 or 1, so lines at other levels leave the count as it is.
int CountAt(const engine::LogCapture& log, engine::LogLevel level) {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.level == level;
    return n;
}
}  // namespace

TEST_F(SettingsPersistence, FirstStartYieldsNoneQuietlyAndTheFirstSaveCreatesDataAndTheFile) {
    ASSERT_FALSE(fs::exists(dir_ / "Data"));
    engine::LogCapture log;
    std::string why;
    EXPECT_FALSE(Load(&why));
    EXPECT_NE(why.find("no saved file"), std::string::npos) << why;
    // An assertion rather than an expectation, because the next lines index the first entry and an
    // empty log has none.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Info);
    EXPECT_NE(log.Lines()[0].text.find(SettingsPath().string()), std::string::npos);

    EXPECT_EQ(DataManager::DataFilePath("Settings"), SettingsPath().string());
    ASSERT_TRUE(Save(kFirst));
    // Comparing the bytes on disk pins the format by itself; the load below then checks the
    // reading side separately.
    EXPECT_EQ(ReadBytes(SettingsPath()), WriteSettingsGraph(kFirst));
    std::optional<SettingsDto> loaded = Load();
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(SameSettings(*loaded, kFirst));
}

TEST_F(SettingsPersistence, SavingTwiceReplacesTheFileAndLeavesNothingElse) {
    ASSERT_TRUE(Save(kFirst));
    ASSERT_TRUE(Save(kSecond));
    EXPECT_EQ(ReadBytes(SettingsPath()), WriteSettingsGraph(kSecond));
    // Exact equality also catches a temporary file left beside the saved one, whatever its name.
    EXPECT_EQ(DataFiles(), std::vector<std::string>{"Settings.binary"});
    std::optional<SettingsDto> loaded = Load();
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(SameSettings(*loaded, kSecond));
}

TEST_F(SettingsPersistence, ABadFileYieldsNoneWithOneWarningAndIsLeftAsItIs) {
    fs::create_directories(dir_ / "Data");
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    // The truncated case is the first 300 bytes of this record. The record has to be longer than
    // that, since substr would otherwise return it whole and it would load.
    const std::string good = WriteSettingsGraph(kFirst);
    const Case cases[] = {
        {"truncated", good.substr(0, 300), "ends early"},
        {"empty", "", "empty"},
        {"far too large", std::string(1 << 20, '\0'), "far more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(SettingsPath(), c.bytes);
        // Made anew for each case, so the count of one below belongs to a single load.
        engine::LogCapture log;
        std::string why;
        EXPECT_FALSE(Load(&why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
        EXPECT_NE(log.Lines()[0].text.find(why), std::string::npos);
        EXPECT_EQ(ReadBytes(SettingsPath()), c.bytes);
    }
    // create_directory cannot take the place of an existing file, so the last case's file goes
    // first.
    fs::remove(SettingsPath());
    fs::create_directory(SettingsPath());
    std::string why;
    EXPECT_FALSE(Load(&why));
    EXPECT_NE(why.find("not a regular file"), std::string::npos) << why;
}

TEST_F(SettingsPersistence, ASaveThatCannotCreateDataLogsOneErrorAndReturnsFalse) {
    // A plain file holding the folder's name stops the folder from being created even for root, so
    // this failure needs no child process.
    WriteBytes(dir_ / "Data", "a file where the folder should be");
    engine::LogCapture log;
    EXPECT_FALSE(Save(kFirst));
    EXPECT_EQ(CountAt(log, engine::LogLevel::Error), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(ReadBytes(dir_ / "Data"), "a file where the folder should be");
}

// A read-only Data folder. Root writes anywhere, so the save runs in a child process that
// gives up root first; the child checks the result and the log line, the parent the file.
TEST_F(SettingsPersistence, ASaveIntoAReadOnlyFolderKeepsTheOldFile) {
    ASSERT_TRUE(Save(kFirst));
    // Once the child is another user it must still be able to pass through the outer folder.
    // Otherwise the save could fail there and not at the read-only Data.
    fs::permissions(dir_, fs::perms(0755));
    fs::permissions(dir_ / "Data", fs::perms(0555));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group is given up before the user, because a process that is no longer root may not
        // change its group. _exit ends the child on the spot, where a return would run the
        // remaining tests a second time.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(10);
        engine::LogCapture log;
        const bool saved = Save(kSecond);
        const bool oneError = log.Lines().size() == 1 && log.Lines()[0].level == engine::LogLevel::Error &&
                              log.Lines()[0].text.find("previous file is kept") != std::string::npos;
        ::_exit(saved ? 11 : oneError ? 0 : 12);
    }
    int status = 0;
    // The status is decoded in steps: an exit code means something only if the child was reaped
    // and ended normally, not by a signal.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: could not drop root, 11: the save succeeded, 12: wrong log";
    EXPECT_EQ(ReadBytes(SettingsPath()), WriteSettingsGraph(kFirst));
    EXPECT_EQ(DataFiles(), std::vector<std::string>{"Settings.binary"});
    std::optional<SettingsDto> loaded = Load();
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(SameSettings(*loaded, kFirst));
}

// A file this game cannot read may hold someone's settings (a damaged disk, another
// version): loading leaves it be, and the save that would replace it moves it aside first,
// with a line in the log.
TEST_F(SettingsPersistence, AnUnreadableFileIsKeptAsideBeforeASaveReplacesIt) {
    const std::string good = WriteSettingsGraph(kSecond);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"truncated", good.substr(0, 300)},
        {"empty", ""},
        {"not a settings graph", "{\"HalfLength\": 4}"},
        {"far too large", good + std::string(100000, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_ / "Data");
        fs::create_directories(dir_ / "Data");
        WriteBytes(SettingsPath(), c.bytes);
        engine::LogCapture log;
        EXPECT_FALSE(Load());
        ASSERT_TRUE(Save(kFirst));
        EXPECT_EQ(ReadBytes(SettingsPath()), WriteSettingsGraph(kFirst));
        const std::vector<std::string> files = DataFiles();
        ASSERT_EQ(files.size(), 2u);
        const std::string aside = files[0] == "Settings.binary" ? files[1] : files[0];
        EXPECT_EQ(aside.rfind("Settings.binary.unreadable-", 0), 0u) << aside;
        EXPECT_EQ(ReadBytes(dir_ / "Data" / aside), c.bytes);
        EXPECT_TRUE(log.Contains("kept aside as '" + (dir_ / "Data" / aside).string() + "'"));
        // The next save replaces a file it can read, and keeps nothing more.
        ASSERT_TRUE(Save(kSecond));
        EXPECT_EQ(DataFiles().size(), 2u);
    }
}

// Saves killed before their rename leave "Settings.binary.tmp-XXXXXX" behind; loading at the
// next start removes them, except one a running save holds.
TEST_F(SettingsPersistence, TemporaryFilesOfKilledSavesAreRemovedAtTheNextStart) {
    ASSERT_TRUE(Save(kFirst));
    for (int i = 0; i < 150; ++i) {
        char name[40];
        std::snprintf(name, sizeof name, "Settings.binary.tmp-%06d", i);
        WriteBytes(dir_ / "Data" / name, killedSaveBytes_);
    }
    const fs::path held = dir_ / "Data" / "Settings.binary.tmp-InUse1";
    WriteBytes(held, killedSaveBytes_);
    const int fd = ::open(held.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    std::optional<SettingsDto> loaded = Load();
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(SameSettings(*loaded, kFirst));
    std::vector<std::string> files = DataFiles();
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"Settings.binary", "Settings.binary.tmp-InUse1"}));
    ::close(fd);
}

// A browser keeps the data directory in IndexedDB and writes it through after each save:
// the settings and the key-value store both announce their saves, each once the new file
// is whole in its place, and a save that failed announces nothing.
TEST_F(SettingsPersistence, EverySaveOfTheSettingsAndTheStoreIsAnnouncedOnceTheFileIsWhole) {
    std::vector<std::pair<std::string, std::string>> announced;  // path, what it held then
    engine::SetSaveListener([&](const std::string& path) {
        announced.emplace_back(path, engine::ReadWholeFile(path).value_or("<missing>"));
    });
    struct Unlisten {
        ~Unlisten() { engine::SetSaveListener(nullptr); }
    } unlisten;

    ASSERT_TRUE(Save(kSecond));
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].first, SettingsPath().string());
    EXPECT_EQ(announced[0].second, WriteSettingsGraph(kSecond));

    engine::KeyValueStore store((dir_ / "store.json").string());
    store.SetInt("matches", 7);
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced[1].first, (dir_ / "store.json").string());
    EXPECT_NE(announced[1].second.find("matches"), std::string::npos) << announced[1].second;
    EXPECT_EQ(engine::KeyValueStore((dir_ / "store.json").string()).GetInt("matches"), 7);

    std::ofstream(dir_ / "blocker") << "x";
    engine::KeyValueStore blocked((dir_ / "blocker" / "store.json").string());
    blocked.SetInt("matches", 8);
    EXPECT_FALSE(blocked.Save());
    EXPECT_EQ(announced.size(), 2u);
}
