#pragma once
// Small named values the game keeps between runs (first-run flags, last choices): integers
// and strings under string keys, kept in one JSON file in the data directory.
//
// Every change is written at once, through the same replace-the-whole-file path as the
// other saves, so a crash never leaves half a file. A file that cannot be read as such a
// store (unreadable, not JSON, not an object) is treated as empty, and one with entries
// that are neither integers nor strings loses those entries; either way the next change
// first keeps the file aside (see KeepAside) and then writes a new one. Temporary files
// of saves that were killed are removed when the store is opened.

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class KeyValueStore {
public:
    // The store kept in `path`; the file is read here (missing or broken: empty store).
    explicit KeyValueStore(std::string path);

    // <data directory>/prefs.json.
    static std::string DefaultPath();
    // The game's store, in the current data directory (re-opened when that changes, which
    // only tests do).
    static KeyValueStore& Default();

    // A key holds one value: setting an integer over a string replaces it, and the other
    // way round.
    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
    // `defaultValue` when the key is absent or holds the other kind of value.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the file now (creating its directory). Changes already save themselves; this
    // retries after a failed write. False, with LastError() filled, when writing fails.
    bool Save();
    const std::string& LastError() const { return lastError_; }
    const std::string& path() const { return path_; }

private:
    using Value = std::variant<int, std::string>;
    void Load();
    void Changed();

    std::string path_;
    std::map<std::string, Value> values_;
    std::string lastError_;
    // Why the file on disk holds what this store could not read; empty when it holds
    // nothing more than the store (or is not there).
    std::string unreadable_;
};

}  // namespace engine
