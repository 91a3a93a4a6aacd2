#include "engine/services/Assets.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {
bool IsDirectory(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_directory(p, ec);
}

// An installed game: <prefix>/bin/elevens reads <prefix>/share/elevens, wherever the
// prefix is and whatever the working directory.
std::string InstalledAssets() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    std::filesystem::path shared = exe.parent_path().parent_path() / "share" / "elevens";
    return IsDirectory(shared / "scenes") ? shared.string() : std::string();
}
}  // namespace

std::string AssetRoot() {
    if (const char* env = std::getenv("ELEVENS_ASSETS"); env && *env) return env;
    // Looked up once: the executable does not move while it runs.
    static const std::string installed = InstalledAssets();
    if (!installed.empty()) return installed;
#ifdef ELEVENS_SOURCE_DIR
    // A build run from its tree; a binary copied away falls back to the working directory.
    std::string compiled = std::string(ELEVENS_SOURCE_DIR) + "/assets";
    if (IsDirectory(compiled)) return compiled;
#endif
    return "./assets";
}

std::string AssetPath(const std::string& relative) {
    std::string root = AssetRoot();
    if (!root.empty() && root.back() == '/') root.pop_back();
    return relative.empty() ? root : root + "/" + relative;
}

}  // namespace engine
