#include "game/Managers/DataManager.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/services/Assets.h"
#include "engine/services/Storage.h"
#include "game/Data/SettingsFile.h"
#include "game/Data/TacticsLoader.h"
#include "game/Data/TeamsLoader.h"

void DataManager::LoadAuthoredContent() {
    LoadAuthoredContent(engine::AssetPath("data/teams.json"), engine::AssetPath("data/tactics.json"));
}

void DataManager::LoadAuthoredContent(const std::string& teamsPath, const std::string& tacticsPath) {
    TeamsCollection teams = LoadTeamsCollection(teamsPath);
    AuthoredTactics tactics = LoadTactics(tacticsPath);
    // Both loaders have returned before the first member changes, so a throw from the tactics file
    // cannot leave new teams beside old tactics.
    _teams = std::move(teams.Teams());
    _attackTactics = std::move(tactics.AttackTactics);
    _defendTactics = std::move(tactics.DefendTactics);
}

namespace {
// A settings graph is a few hundred bytes; a file far larger is not one, and is not read
// into memory to find that out.
constexpr std::uintmax_t kMaxSaveFileBytes = 64 * 1024;

// The file's bytes, or none with the reason (and whether the reason is worth a warning:
// a file that is simply not there yet is the first start, not a fault).
std::optional<std::string> ReadSaveFile(const std::string& path, std::string& reason, bool& isFault) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    isFault = true;
    if (status.type() == std::filesystem::file_type::not_found) {
        isFault = false;
        reason = "there is no saved file yet";
        return std::nullopt;
    }
    if (ec || status.type() != std::filesystem::file_type::regular) {
        reason = ec ? "cannot look at the file: " + ec.message() : "it is not a regular file";
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > kMaxSaveFileBytes) {
        reason = "the file is " + std::to_string(size) + " bytes, far more than saved settings take";
        return std::nullopt;
    }
    std::optional<std::string> bytes = engine::ReadWholeFile(path);
    if (!bytes) reason = "the file cannot be read";
    return bytes;
}

// Why the regular file at `path` holds no settings this game can read; none when it does,
// or when there is no regular file there (nothing a save would lose).
std::optional<std::string> WhyUnreadable(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found) return std::nullopt;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::string reason;
    bool isFault = true;
    std::optional<std::string> bytes = ReadSaveFile(path, reason, isFault);
    if (!bytes) return reason;
    SettingsReadResult read = ReadSettingsGraph(*bytes);
    if (read.settings) return std::nullopt;
    return read.reason;
}
}  // namespace

std::string DataManager::DataFilePath(const std::string& name) {
    return engine::PersistentDataPath() + "/Data/" + name + ".binary";
}

template <>
std::optional<SettingsDto> DataManager::GetData<SettingsDto>(const std::string& name, std::string* whyNone) const {
    const std::string path = DataFilePath(name);
    engine::RemoveAbandonedTemporaryFiles(path);
    std::string reason;
    bool isFault = true;
    std::optional<SettingsDto> settings;
    if (std::optional<std::string> bytes = ReadSaveFile(path, reason, isFault)) {
        SettingsReadResult read = ReadSettingsGraph(*bytes);
        settings = std::move(read.settings);
        reason = std::move(read.reason);
    }
    if (settings) return settings;
    if (whyNone) *whyNone = reason;
    engine::Log::Write(isFault ? engine::LogLevel::Warning : engine::LogLevel::Info,
                       "Saved settings '" + path + "' not used (" + reason + "); using the defaults");
    return std::nullopt;
}

template <>
bool DataManager::SaveData<SettingsDto>(const SettingsDto& data, const std::string& name) const {
    const std::string path = DataFilePath(name);
    std::string error;
    bool saved = engine::CreateDirectories(engine::PersistentDataPath() + "/Data", &error);
    // Settings this game cannot read may still be someone's (a newer version's, a damaged
    // disk's): they are kept aside rather than overwritten.
    if (std::optional<std::string> why = saved ? WhyUnreadable(path) : std::nullopt)
        saved = engine::KeepAside(path, *why, &error).has_value();
    saved = saved && engine::WriteFileAtomically(path, WriteSettingsGraph(data), &error);
    if (!saved) engine::Log::Error("Settings not saved (" + error + "); the previous file is kept");
    return saved;
}
