#pragma once
// The player's own files: where they live and how they are written. Everything the game
// saves goes through here, so that no save can leave a half-written file behind.

#include <optional>
#include <string>

namespace engine {

// The per-user writable directory: $ELEVENS_DATA_DIR when set and not empty, else
// $XDG_DATA_HOME/elevens (when XDG_DATA_HOME is an absolute path), else
// ~/.local/share/elevens. It is not created here.
std::string PersistentDataPath();

// Creates `path` and its missing parents. False (and `error` filled) when that fails.
bool CreateDirectories(const std::string& path, std::string* error = nullptr);

// The whole content of a regular file, or none when it is missing or unreadable.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Replaces `path` with `bytes` so that the file holds either the old content or the new,
// never a part: a temporary file in the same directory is written, flushed to disk and
// renamed over the old one. The directory must exist. On failure the old file is left as
// it was, the temporary file is removed, and `error` says what went wrong.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error = nullptr);

}  // namespace engine
