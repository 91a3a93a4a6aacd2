#pragma once
// The authored lists the application needs for the whole run: the selectable teams, in
// selection order, and the attack and defence tactics (looked up by type).

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/Data/ScriptableTeam.h"
#include "game/Data/SettingsDto.h"
#include "game/Tactics/AttackTactic.h"
#include "game/Tactics/DefendTactic.h"
#include "game/Utilities/Singleton.h"

class DataManager : public Singleton<DataManager> {
public:
    using TeamList = std::vector<std::shared_ptr<ScriptableTeam>>;

    const TeamList& Teams() const { return _teams; }
    TeamList& Teams() { return _teams; }
    void SetTeams(TeamList v) { _teams = std::move(v); }
    const std::vector<AttackTactic>& AttackTactics() const { return _attackTactics; }
    void SetAttackTactics(std::vector<AttackTactic> v) { _attackTactics = std::move(v); }
    const std::vector<DefendTactic>& DefendTactics() const { return _defendTactics; }
    void SetDefendTactics(std::vector<DefendTactic> v) { _defendTactics = std::move(v); }

    // Replaces the three lists with the game's authored content (data/teams.json and
    // data/tactics.json under the assets folder). Throws engine::ContentError for content
    // that cannot be used, leaving the lists as they were.
    void LoadAuthoredContent();
    void LoadAuthoredContent(const std::string& teamsPath, const std::string& tacticsPath);

    // The player's saved records, one file each: <persistent data dir>/Data/<name>.binary.
    // Only SettingsDto is saved. GetData yields none when there is no usable file (first
    // start, unreadable, or not the expected content), logs one line saying why and fills
    // `whyNone`; the file is left as it is, and temporary files of killed saves beside it
    // are removed. SaveData replaces the file in one step, creating Data/ when needed; a
    // file there that holds no readable settings is first kept aside (engine::KeepAside).
    // When that or the write fails it logs one line, keeps the old file and returns false,
    // and the caller goes on.
    template <class T>
    std::optional<T> GetData(const std::string& name, std::string* whyNone = nullptr) const;
    template <class T>
    bool SaveData(const T& data, const std::string& name) const;
    static std::string DataFilePath(const std::string& name);

    TeamList _teams;
    std::vector<AttackTactic> _attackTactics;
    std::vector<DefendTactic> _defendTactics;
};

template <>
std::optional<SettingsDto> DataManager::GetData<SettingsDto>(const std::string& name, std::string* whyNone) const;
template <>
bool DataManager::SaveData<SettingsDto>(const SettingsDto& data, const std::string& name) const;
