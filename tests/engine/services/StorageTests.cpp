// The per-user data directory and whole-file replacement.
#include "engine/services/Storage.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// A null value removes the variable, so a case can tell an unset variable from an empty one.
void SetOrUnset(const char* name, const char* value) {
    if (value)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
}

// Reads without the engine's own reader, so a mistake shared by its reading and writing code
// cannot hide itself.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in this buffer, so the string holds the real
        // directory name only after the call.
        std::string pattern = (fs::temp_directory_path() / "elevens-storage-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::size_t Entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
    }
    fs::path dir_;
};
}  // namespace

TEST(PersistentDataPath, PrefersTheGameVariableThenXdgThenHome) {
    struct Case {
        const char* game;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An empty game variable counts as unset, and a relative XDG path is ignored in favour of
    // HOME. The game variable is used as it stands, while the other two get a subdirectory
    // appended.
    const Case cases[] = {
        {"/srv/e", "/x", "/h", "/srv/e"},
        {"", "/x", "/h", "/x/elevens"},
        {nullptr, "/x", "/h", "/x/elevens"},
        {nullptr, "relative/x", "/h", "/h/.local/share/elevens"},
        {nullptr, "", "/h", "/h/.local/share/elevens"},
        {nullptr, nullptr, "/h", "/h/.local/share/elevens"},
    };
    for (const Case& c : cases) {
        SetOrUnset("ELEVENS_DATA_DIR", c.game);
        SetOrUnset("XDG_DATA_HOME", c.xdg);
        SetOrUnset("HOME", c.home);
        EXPECT_EQ(engine::PersistentDataPath(), c.expected) << (c.game ? c.game : "-") << " " << (c.xdg ? c.xdg : "-");
    }
}

TEST_F(StorageTest, ReplacesTheWholeFileAndLeavesNoTemporaryBehind) {
    const std::string path = (dir_ / "f.bin").string();
    ASSERT_TRUE(engine::WriteFileAtomically(path, std::string(5000, 'a')));
    // The explicit length keeps the NUL and the c. Going from 5000 bytes to 3 would also show any
    // old content left at the end.
    const std::string shorter("b\0c", 3);
    ASSERT_TRUE(engine::WriteFileAtomically(path, shorter));
    EXPECT_EQ(Slurp(path), shorter);
    EXPECT_EQ(engine::ReadWholeFile(path), shorter);
    EXPECT_EQ(Entries(), 1u);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST_F(StorageTest, FailuresSayWhyAndKeepTheOldFile) {
    std::string error;
    // The parent directory does not exist, and writing does not create it; the error must mention
    // the path.
    EXPECT_FALSE(engine::WriteFileAtomically((dir_ / "missing" / "f.bin").string(), "x", &error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;

    EXPECT_FALSE(engine::ReadWholeFile((dir_ / "nothing").string()));
    EXPECT_FALSE(engine::ReadWholeFile(dir_.string()));

    std::ofstream(dir_ / "blocker") << "x";
    // Cleared because the first failure left its text here, which would satisfy the check below by
    // itself.
    error.clear();
    EXPECT_FALSE(engine::CreateDirectories((dir_ / "blocker" / "sub").string(), &error));
    EXPECT_FALSE(error.empty());
}

// A full disk, made with a file-size limit in a child process: the write fails part way,
// the old content stays and the temporary file is gone.
TEST_F(StorageTest, AWriteCutShortByAFullDiskKeepsTheOldFile) {
    const std::string path = (dir_ / "f.bin").string();
    ASSERT_TRUE(engine::WriteFileAtomically(path, "old content"));
    // The size limit would stay with the process that sets it, so only a child takes it on. The
    // child reports by exit code, since a failed expectation there would not reach this process,
    // and leaves through _exit to avoid running the test program's own shutdown.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, passing the limit makes the write fail instead of killing the
        // child. Of the 100000 bytes, at most 4096 fit in the file.
        rlimit limit{4096, 4096};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(10);
        std::string error;
        const bool written = engine::WriteFileAtomically(path, std::string(100000, 'n'), &error);
        ::_exit(written ? 11 : error.find("cannot write") == std::string::npos ? 12 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit code means something only if the child ended normally and was not killed by a
    // signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: no limit, 11: the write succeeded, 12: wrong error";
    EXPECT_EQ(Slurp(path), "old content");
    EXPECT_EQ(Entries(), 1u);
}
