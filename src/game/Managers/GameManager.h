#pragma once
// The application controller: it owns the live settings record, the selectable teams and
// the choices made for the next match, and is driven by its machine (GameManagerFSM, a
// component on the same object). It lives on an object that survives scene loads, from the
// menu scene to the end of the run.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Data/MatchDifficulty.h"
#include "game/Data/MatchSettingsDto.h"
#include "game/Data/ScriptableTeam.h"
#include "game/Data/SettingsDto.h"
#include "game/Tactics/AttackTactic.h"
#include "game/Tactics/DefendTactic.h"
#include "game/Utilities/Singleton.h"

class GameManagerFSM;

class GameManager : public Singleton<GameManager> {
public:
    using Action = std::function<void()>;
    using TeamList = std::vector<std::shared_ptr<ScriptableTeam>>;

    // --- authored ---
    std::string SettingsSaveFileName = "Settings";
    // The authored defaults until start-up replaces them with the saved record; from then on
    // the settings screens edit this very object.
    SettingsDto DefaultSettings;
    std::vector<MatchDifficulty> _matchDifficulties;

    GameManagerFSM* Fsm = nullptr;

    // The choices for the next match; they keep their values between matches.
    int SelectedCpuTeamId = 1;
    int SelectedUserTeamId = 0;
    int SelectedCpuTeamKitId = 1;
    int SelectedUserTeamKitId = 0;

    // Made on entering the pre-match screens.
    std::optional<MatchSettingsDto> MatchDayMatchSettings;
    std::shared_ptr<ScriptableTeam> CpuTeamMatchDayTeam;
    std::shared_ptr<ScriptableTeam> UserTeamMatchDayTeam;
    // Every selectable team, set at start-up.
    TeamList TeamsData;

    void Awake() override;

    // None when the authored lists have no tactic of the type.
    const AttackTactic* GetTeamAttackTactic(AttackTypeEnum attackType) const;
    const DefendTactic* GetTeamDefenceTactic(DefenceTypeEnum defenceType) const;
    // None when the difficulty table has no row for the level.
    const MatchDifficultyTeamParam* GetMatchDifficultyTeamParam(bool isTeamUserControlled,
                                                                MatchDifficultyEnum matchDifficultyEnum) const;

    // Sets up the shared title bar: heading, and the back and continue buttons with their
    // actions (an empty action leaves its button without a handler).
    void InitializeUtilityMenu(bool isBackButtonActive, bool isContinueButtonActive, const std::string& heading,
                               Action onClickBackButton, Action onClickContinueButton) const;

    // Sounds of the menus and the match; silent when the scene has no sound manager.
    void OnButtonClicked() const;
    void OnBallKicked() const;
    void OnGoalScored() const;

    static constexpr int kMenuMusicSoundId = 1;
    static constexpr int kGoalScoredSoundId = 3;
    static constexpr int kBallKickedSoundId = 4;
    static constexpr int kButtonClickedSoundId = 5;
};
