/*
 * Finds the per-user data directory and does the file work for saves. A replacement passes through
 * a temporary file: write, flush, close, rename over the target, then flush the directory.
 * Failures come back as false or none, with the reason stored through an optional error pointer
 * where the function takes one.
 */
#include "engine/platform/Storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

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
        // May take fewer bytes than asked: if 6 of 10 go out, p moves on by 6 and the loop tries
        // the remaining 4.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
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
}  // namespace

std::string PersistentDataPath() {
    // Used exactly as given, without the "/elevens" that the other choices add.
    if (std::string dir = EnvOrEmpty("ELEVENS_DATA_DIR"); !dir.empty()) return dir;
    // The XDG rules ignore relative values.
    if (std::string xdg = EnvOrEmpty("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/')
        return xdg + "/elevens";
    std::string home = EnvOrEmpty("HOME");
    // Without HOME the result is relative to the working directory.
    if (home.empty()) home = ".";
    return home + "/.local/share/elevens";
}

bool CreateDirectories(const std::string& path, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) {
        SetError(error, "cannot create directory '" + path + "': " + ec.message());
        return false;
    }
    return true;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::error_code ec;
    // The error_code overload reports a missing path as false instead of throwing; directories are
    // turned away here too.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    // An empty file gives an empty string, which callers can tell apart from none.
    return std::move(out).str();
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error) {
    std::string temp = path + ".tmp-XXXXXX";
    // mkstemp fills in the X's in place, so `temp` holds the real name afterwards. The file sits
    // beside the target because rename cannot cross file systems.
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        SetError(error, "cannot create a temporary file beside '" + path + "': " + std::strerror(errno));
        return false;
    }
    auto fail = [&](const char* what) {
        // Saved first, since close and unlink may overwrite errno before the message is built.
        int saved = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        SetError(error, std::string("cannot ") + what + " '" + path + "': " + std::strerror(saved));
        return false;
    };
    if (!WriteAll(fd, bytes)) return fail("write");
    // Must come before the rename, or a power cut could leave the new name pointing at data that
    // never reached the disk.
    if (::fsync(fd) != 0) return fail("flush");
    // mkstemp makes the file private; a saved file gets the usual permissions.
    (void)::fchmod(fd, 0644);
    if (::close(fd) != 0) {
        // The descriptor is given up even when close fails; -1 keeps `fail` from closing it a
        // second time.
        fd = -1;
        return fail("close");
    }
    fd = -1;
    if (std::rename(temp.c_str(), path.c_str()) != 0) return fail("replace");
    SyncDirectoryOf(path);
    return true;
}

}  // namespace engine
