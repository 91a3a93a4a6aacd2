#pragma once
// The player's own files: where they live and how they are written. Everything the game
// saves goes through here, so that no save can leave a half-written file behind.

#include <functional>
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
// While it writes, the save holds a lock on its temporary file, so that a later start can
// tell the leftovers of a killed save from a save in progress.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error = nullptr);

// Called with the path after every save WriteFileAtomically completes (never after one that
// failed). In a browser the data directory is a copy in memory of what the page keeps in
// IndexedDB; the listener is how each save reaches it. Empty: nobody listens (the default).
void SetSaveListener(std::function<void(const std::string& path)> listener);

// Removes the temporary files that saves of `path` left beside it when they were killed
// before their rename (a save still running holds its file locked and keeps it). Returns
// how many went; says so in the log when any did.
int RemoveAbandonedTemporaryFiles(const std::string& path);

// Moves a saved file that cannot be read out of the way of the save that would replace
// it: renamed beside itself as "<name>.unreadable-<UTC time>" (with "-2", "-3", ... when
// that name is taken), with a line in the log saying why. The new name, or none with
// `error` filled when the rename fails (the file is then still where it was).
std::optional<std::string> KeepAside(const std::string& path, const std::string& why, std::string* error = nullptr);

}  // namespace engine
