#pragma once
// Where authored content is read from.

#include <string>

namespace engine {

// The assets folder: $ELEVENS_ASSETS when set and not empty, else the installed copy
// beside the executable (<prefix>/share/elevens for <prefix>/bin/elevens), else the source
// tree's assets folder compiled into the build (when it still exists), else "./assets".
std::string AssetRoot();
// A path inside the assets folder, e.g. AssetPath("scenes/GameOnScene.json").
std::string AssetPath(const std::string& relative);

}  // namespace engine
