#pragma once
// Readies the engine for a match and hands a match over to the match scene, the way the
// application flow does it: the authored content in the scene of objects that survive
// loads, the two match-time team records (the computer's side is the away team), the two
// difficulty records, the match scene, and the match controller's Init and
// Invoke_OnInitialize. The headless runner, the quick match and the application share it.

#include <memory>
#include <string>
#include <vector>

#include "game/Data/MatchDifficulty.h"
#include "game/Data/MatchSettingsDto.h"
#include "game/Utilities/Enums.h"

namespace engine {
class Engine;
}
class InGameScriptableTeam;
class ScriptableTeam;
class MatchManager;
struct MatchDifficultyTeamParam;

enum class MatchSide { None, Home, Away };

// Frames a second of game time in every match, windowed or headless: the same frames make
// the same match of a seed.
inline constexpr float kMatchFrameRate = 60.0f;

struct MatchChoice {
    std::string homeShortName;  // empty: the first authored team
    std::string awayShortName;  // empty: the first authored team other than home
    int homeKit = 0;
    int awayKit = 1;
    float halfLength = 3.0f;  // real minutes per half
    MatchDifficultyEnum difficulty = MatchDifficultyEnum::Normal;
    bool homeUserControlled = true;
    // A side the computer plays with the user's difficulty record.
    MatchSide userRecordSide = MatchSide::None;
};

class MatchLauncher {
public:
    // Adds the physics and animator modules, registers the scene components and the
    // animation behaviours, and loads the authored content (teams, tactics, formations,
    // difficulty table) once.
    explicit MatchLauncher(engine::Engine& engine);

    // LoadMatch, then HandOver at once. Throws std::invalid_argument for an unknown team or
    // kit.
    MatchManager& StartMatch(const MatchChoice& choice);
    // Builds the two match-time team records and loads the match scene.
    void LoadMatch(const MatchChoice& choice);
    // Hands the loaded match over: the controller's Init and Invoke_OnInitialize. Throws
    // engine::ContentError when the match scene lacks what a match needs (see below).
    MatchManager& HandOver();
    // Throws engine::ContentError naming the match scene's file when the loaded scene has
    // no MatchManager or no TimeManager, which the match's first state uses at once.
    static void CheckMatchScene();

    const std::vector<std::shared_ptr<ScriptableTeam>>& Teams() const;
    // The match-time record of a team in one of its kits, with its tactics and formation
    // from the authored lists. Throws std::invalid_argument for a missing kit, tactic or
    // formation.
    static std::shared_ptr<InGameScriptableTeam> BuildTeam(const ScriptableTeam& team, int kit);
    // Readies an engine for matches without loading any content: the physics and animator
    // modules, the scene components, the animation behaviours and the match scene.
    static void PrepareEngine(engine::Engine& engine);
    std::shared_ptr<InGameScriptableTeam> homeData;
    std::shared_ptr<InGameScriptableTeam> awayData;

private:
    const ScriptableTeam& FindTeam(const std::string& shortName, const ScriptableTeam* other) const;

    engine::Engine& engine_;
    std::vector<MatchDifficulty> difficulties_;
    MatchChoice choice_;
    const MatchDifficultyTeamParam* cpu_ = nullptr;
    const MatchDifficultyTeamParam* user_ = nullptr;
};
