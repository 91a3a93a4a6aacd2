/*
 * Finds the player's data directory and reads, replaces and sets aside the files in it. A save
 * writes a locked temporary file, flushes it, renames it over the target, flushes the directory
 * and then tells the listener; that order is what keeps the target whole. The cleanup relies on
 * the same name pattern and lock to tell a dead save's leftovers from one still running. Failures
 * come back as return values with optional error text, not as exceptions of its own.
 */
#include "engine/services/Storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::string EnvOrEmpty(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

// write() until everything is out; short writes happen on full disks and signals.
bool WriteAll(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // A signal arrived before anything was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            return false;
        }
        // If 4 of 10 bytes went out, the next round writes the remaining 6 from where this one
        // stopped.
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}
// What a save's temporary file adds to the saved file's name, before mkstemp's six letters.
constexpr const char* kTemporarySuffix = ".tmp-";

// Whether a save still holds the temporary file: a lock that can be had belongs to nobody.
bool HeldByASave(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // LOCK_NB makes the probe return at once instead of waiting for the save to finish.
    // EWOULDBLOCK means another holder; other errors do not count as held. A lock won here goes
    // when the descriptor is closed.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    // This text stays in place when the time cannot be converted, so the caller still gets a
    // usable name.
    char text[32] = "unknown-time";
    if (::gmtime_r(&now, &utc)) std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// The rename itself lives in the directory; flushing it makes the new name survive a
// power cut. Best effort: the file is already whole either way.
void SyncDirectoryOf(const std::string& path) {
    const std::string dir = std::filesystem::path(path).parent_path().string();
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}
std::function<void(const std::string&)>& SaveListener() {
    static std::function<void(const std::string&)> listener;
    return listener;
}
}  // namespace

std::string PersistentDataPath() {
    if (std::string dir = EnvOrEmpty("ELEVENS_DATA_DIR"); !dir.empty()) return dir;
    // The XDG rules ignore relative values.
    if (std::string xdg = EnvOrEmpty("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/') return xdg + "/elevens";
    std::string home = EnvOrEmpty("HOME");
    // With no HOME the result is relative, "./.local/share/elevens", and follows the working
    // directory.
    if (home.empty()) home = ".";
    return home + "/.local/share/elevens";
}

bool CreateDirectories(const std::string& path, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // A directory that already exists sets no error, so ec decides here and not the call's return
    // value, which would be false in that case.
    if (ec) {
        SetError(error, "cannot create directory '" + path + "': " + ec.message());
        return false;
    }
    return true;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::error_code ec;
    // On Linux a directory can be opened as a stream, and opening a pipe could block, so other
    // kinds of file are turned away first.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    // Tests the input and not `out`: copying an empty file sets the fail bit on `out`, yet it must
    // return an empty string and not none.
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error) {
    // The temporary file sits beside the target because rename cannot cross file systems. mkstemp
    // replaces the six X's in place, so `temp` then holds the real name.
    std::string temp = path + kTemporarySuffix + "XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        SetError(error, "cannot create a temporary file beside '" + path + "': " + std::strerror(errno));
        return false;
    }
    // Released by close, or by the kernel when the process dies: then the file is litter.
    (void)::flock(fd, LOCK_EX | LOCK_NB);
    auto fail = [&](const char* what) {
        // errno is copied first because close and unlink may overwrite it before the message is
        // built.
        int saved = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        SetError(error, std::string("cannot ") + what + " '" + path + "': " + std::strerror(saved));
        return false;
    };
    if (!WriteAll(fd, bytes)) return fail("write");
    // The data must reach the disk before the rename, or a power cut could leave the new name on a
    // file without its content.
    if (::fsync(fd) != 0) return fail("flush");
    // mkstemp makes the file private; a saved file gets the usual permissions.
    (void)::fchmod(fd, 0644);
    if (::close(fd) != 0) {
        // Linux gives the descriptor up even when close reports an error. Marking it gone stops
        // `fail` from closing a number that may by then belong to another file.
        fd = -1;
        return fail("close");
    }
    fd = -1;
    if (std::rename(temp.c_str(), path.c_str()) != 0) return fail("replace");
    SyncDirectoryOf(path);
    // Runs after the rename, so a listener that reads `path` finds the new content.
    if (SaveListener()) SaveListener()(path);
    return true;
}

void SetSaveListener(std::function<void(const std::string& path)> listener) { SaveListener() = std::move(listener); }

int RemoveAbandonedTemporaryFiles(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path saved(path);
    const std::string prefix = saved.filename().string() + kTemporarySuffix;
    // For "prefs.json" the prefix "prefs.json.tmp-" has 15 characters, so names of exactly 21 are
    // considered.
    const std::size_t nameLength = prefix.size() + 6;  // mkstemp's six letters
    std::error_code ec;
    // A bare file name has an empty parent, which cannot be listed; "." stands for the same place.
    const fs::path dir = saved.has_parent_path() ? saved.parent_path() : fs::path(".");
    fs::directory_iterator it(dir, ec);
    // A directory that is missing or cannot be listed has nothing to remove.
    if (ec) return 0;
    int removed = 0;
    for (const fs::directory_entry& entry : it) {
        const std::string name = entry.path().filename().string();
        if (name.size() != nameLength || name.compare(0, prefix.size(), prefix) != 0) continue;
        if (!entry.is_regular_file(ec) || HeldByASave(entry.path())) continue;
        if (fs::remove(entry.path(), ec)) ++removed;
    }
    if (removed > 0)
        Log::Info("removed " + std::to_string(removed) + " temporary file" + (removed == 1 ? "" : "s") +
                  " left beside '" + path + "' by saves that did not finish");
    return removed;
}

std::optional<std::string> KeepAside(const std::string& path, const std::string& why, std::string* error) {
    const std::string base = path + ".unreadable-" + UtcStamp();
    std::string aside = base;
    std::error_code ec;
    // A dangling link counts as taken, since rename would replace it. So does a name whose status
    // cannot be determined.
    auto taken = [&] {
        return std::filesystem::symlink_status(aside, ec).type() != std::filesystem::file_type::not_found;
    };
    for (int n = 2; taken() && n <= 1000; ++n) aside = base + "-" + std::to_string(n);
    // The loop can end on "-1000" without having tested it, so the final name is checked once
    // more.
    if (taken()) {
        SetError(error, "cannot keep the unreadable '" + path + "' aside: no free name beside it");
        return std::nullopt;
    }
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        SetError(error, "cannot keep the unreadable '" + path + "' aside: " + std::strerror(errno));
        return std::nullopt;
    }
    SyncDirectoryOf(aside);
    Log::Warning("'" + path + "' holds what the game cannot read (" + why + "); kept aside as '" + aside + "'");
    return aside;
}

}  // namespace engine
