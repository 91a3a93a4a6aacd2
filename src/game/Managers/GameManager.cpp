/*
 * Answers for the application's menus and match flow: it looks up tactics and difficulty records,
 * sets up the shared title bar and plays fixed sound clips. Awake must have found the machine
 * before code relies on Fsm. The lookups and the title bar fetch the data and graphics managers
 * anew on each call, so a manager that is absent at that moment gives a null result or a logged
 * error.
 */
#include "game/Managers/GameManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/Data/DifficultyLookup.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/GraphicsManager.h"
#include "game/Managers/SoundManager.h"
#include "game/StateMachines/GameManagerFSM.h"
#include "game/Tactics/TacticLookup.h"
#include "game/UI/Menus/UtilityMainMenu.h"

namespace {
void PlaySound(int id) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioClip(id);
}
}  // namespace

void GameManager::Awake() {
    // When SingletonAwake refuses this object, Fsm keeps its null default.
    if (!SingletonAwake()) return;
    Fsm = GetComponent<GameManagerFSM>();
}

const AttackTactic* GameManager::GetTeamAttackTactic(AttackTypeEnum attackType) const {
    DataManager* data = DataManager::Instance();
    return data ? FindAttackTactic(data->AttackTactics(), attackType) : nullptr;
}

const DefendTactic* GameManager::GetTeamDefenceTactic(DefenceTypeEnum defenceType) const {
    DataManager* data = DataManager::Instance();
    return data ? FindDefendTactic(data->DefendTactics(), defenceType) : nullptr;
}

const MatchDifficultyTeamParam* GameManager::GetMatchDifficultyTeamParam(
    bool isTeamUserControlled, MatchDifficultyEnum matchDifficultyEnum) const {
    // The leading :: reaches the free lookup function; without it the name would resolve to this
    // method, which takes two arguments, and the call would not compile.
    return ::GetMatchDifficultyTeamParam(_matchDifficulties, isTeamUserControlled, matchDifficultyEnum);
}

void GameManager::InitializeUtilityMenu(bool isBackButtonActive, bool isContinueButtonActive,
                                        const std::string& heading, Action onClickBackButton,
                                        Action onClickContinueButton) const {
    GraphicsManager* graphics = GraphicsManager::Instance();
    UtilityMainMenu* menu = graphics ? graphics->UtilityMainMenu() : nullptr;
    // A missing graphics manager and a missing menu record both end here, and neither action is
    // stored or run.
    if (!menu) {
        engine::Log::Error("GameManager: the graphics manager holds no UtilityMainMenu; the title bar '" + heading +
                           "' cannot be shown");
        return;
    }
    menu->Init(isBackButtonActive, isContinueButtonActive, heading, std::move(onClickBackButton),
               std::move(onClickContinueButton));
}

void GameManager::OnButtonClicked() const { PlaySound(kButtonClickedSoundId); }
void GameManager::OnBallKicked() const { PlaySound(kBallKickedSoundId); }
void GameManager::OnGoalScored() const { PlaySound(kGoalScoredSoundId); }
