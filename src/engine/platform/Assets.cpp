#include "engine/platform/Assets.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

std::string AssetRoot() {
    if (const char* env = std::getenv("ELEVENS_ASSETS"); env && *env) return env;
#ifdef ELEVENS_SOURCE_DIR
    // A binary copied away from its source tree falls back to the working directory.
    std::string compiled = std::string(ELEVENS_SOURCE_DIR) + "/assets";
    std::error_code ec;
    if (std::filesystem::is_directory(compiled, ec)) return compiled;
#endif
    return "./assets";
}

std::string AssetPath(const std::string& relative) {
    std::string root = AssetRoot();
    if (!root.empty() && root.back() == '/') root.pop_back();
    return relative.empty() ? root : root + "/" + relative;
}

}  // namespace engine
