/*
 * Keeps integers and strings in a map that mirrors one JSON file. Opening a store clears leftover
 * temporary files and loads what it can, noting in unreadable_ why anything on disk was left out.
 * Each setter, and a deletion that removes something, goes through Changed to Save, which rewrites
 * the whole file. Save first moves a file with unreadable content aside, so the note must survive
 * until that move succeeds.
 */
#include "engine/services/KeyValueStore.h"

#include <filesystem>
#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/Storage.h"

namespace engine {

namespace {
using Json = nlohmann::json;

// The JSON library holds non-negative parsed integers as unsigned, hence two range checks. Reading
// a huge unsigned value as int64 first could turn it negative and let it pass. For a 32-bit int,
// 3000000000 gives none, and so does 1.0, which is a floating-point number.
std::optional<int> AsInt(const Json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    if (value.is_number_unsigned()) {
        auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(u);
    }
    auto i = value.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(i);
}
}  // namespace

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) { Load(); }

std::string KeyValueStore::DefaultPath() { return PersistentDataPath() + "/prefs.json"; }

KeyValueStore& KeyValueStore::Default() {
    static std::unique_ptr<KeyValueStore> store;
    std::string path = DefaultPath();
    // A changed path destroys the old store, so a reference from an earlier call must not be kept
    // across a change of data directory.
    if (!store || store->path() != path) store = std::make_unique<KeyValueStore>(path);
    return *store;
}

void KeyValueStore::Load() {
    values_.clear();
    unreadable_.clear();
    RemoveAbandonedTemporaryFiles(path_);
    std::error_code ec;
    const auto type = std::filesystem::status(path_, ec).type();
    // A store that has not been saved yet is a normal start: no warning, and nothing to keep
    // aside.
    if (type == std::filesystem::file_type::not_found) return;
    std::optional<std::string> text = ReadWholeFile(path_);
    if (!text) {
        // Kept aside only when a save would replace it: a directory never is.
        if (type == std::filesystem::file_type::regular) unreadable_ = "the file cannot be read";
        Log::Warning("'" + path_ + "' cannot be read; starting with no saved values");
        return;
    }
    // With exceptions off, malformed text yields a discarded value, which is not an object, so the
    // next test catches both broken JSON and a top-level array or number.
    Json doc = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!doc.is_object()) {
        unreadable_ = "not a store of saved values";
        Log::Warning("'" + path_ + "' is not a store of saved values; starting with none");
        return;
    }
    for (const auto& [key, value] : doc.items()) {
        if (std::optional<int> i = AsInt(value)) {
            values_[key] = *i;
        } else if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else {
            // The loop goes on, so readable entries still load; with several bad entries the last
            // one's reason is kept.
            unreadable_ = "'" + key + "' is neither an integer nor a string";
            Log::Warning("'" + path_ + "': ignoring '" + key + "', neither an integer nor a string");
        }
    }
}

void KeyValueStore::SetInt(const std::string& key, int value) {
    values_[key] = value;
    Changed();
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    Changed();
}

int KeyValueStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* i = std::get_if<int>(&it->second);
    return i ? *i : defaultValue;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const std::string* s = std::get_if<std::string>(&it->second);
    return s ? *s : defaultValue;
}

bool KeyValueStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void KeyValueStore::DeleteKey(const std::string& key) {
    // Deleting an absent key leaves the file untouched.
    if (values_.erase(key) != 0) Changed();
}

void KeyValueStore::DeleteAll() {
    values_.clear();
    Changed();
}

bool KeyValueStore::Save() {
    Json doc = Json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value))
            doc[key] = *i;
        else
            doc[key] = std::get<std::string>(value);
    }
    // Text that is not UTF-8 is saved with replacement characters rather than not at all.
    std::string bytes = doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    std::string dir = std::filesystem::path(path_).parent_path().string();
    lastError_.clear();
    if (!dir.empty() && !CreateDirectories(dir, &lastError_)) return false;
    // What this store could not take in is not thrown away with the rewrite.
    if (!unreadable_.empty()) {
        // symlink_status looks at the link itself, so a dangling link at path_ counts as existing.
        // If the move aside fails, Save stops before writing and unreadable_ stays set, so the
        // next Save tries the move again.
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::symlink_status(path_, ec)) &&
            !KeepAside(path_, unreadable_, &lastError_))
            return false;
        // From here the file on disk will be this store's own; leaving the note would move every
        // later save aside too.
        unreadable_.clear();
    }
    return WriteFileAtomically(path_, bytes, &lastError_);
}

void KeyValueStore::Changed() {
    // After a failed write the new value stays in values_, and the next successful save writes it
    // along with the rest.
    if (!Save()) Log::Warning("saved values not written: " + lastError_);
}

}  // namespace engine
