#include "game/States/Managers/GameManager/GameOnMainState/InitMainState/WaitForContinueToMatchOnInstruction.h"

#include "engine/input/Input.h"
#include "engine/services/KeyValueStore.h"
#include "game/Managers/MatchManager.h"
#include "game/Shell/AdsManager.h"
#include "game/Shell/MyGameManager.h"
#include "game/States/Managers/GameManager/GameOnMainState/InitMainState/InitMainState.h"
#include "game/States/Managers/GameManager/GameOnMainState/MatchInPlayMainState/MatchInPlayMainState.h"

namespace game_manager::game_on::init {

namespace {
WaitForContinueToMatchOnInstructionMenu* Screen() {
    GameOnMainMenu* menu = Menu();
    return menu ? &menu->InitMenu.WaitForContinueInstructionMenu : nullptr;
}
}  // namespace

void WaitForContinueToMatchOnInstruction::Enter() {
    _subscribed = Match();
    if (_subscribed) {
        _subscriptions.Add(_onMessageSwitchToMatchOn,
                           [match = _subscribed] { match->Instance_OnMessagedSwitchToMatchOn(); });
        _subscriptions.Add<&WaitForContinueToMatchOnInstruction::Instance_OnExitWaitForMatchOnInstruction>(
            _subscribed->OnExitWaitForMatchOnInstruction, this);
    }
    if (WaitForContinueToMatchOnInstructionMenu* screen = Screen()) {
        const GameManager& owner = *Owner();
        if (owner.UserTeamMatchDayTeam && owner.CpuTeamMatchDayTeam)
            screen->MatchUp.Fill(*owner.UserTeamMatchDayTeam, *owner.CpuTeamMatchDayTeam);
        SetSubMenuActive(*screen, true);
    }
}

void WaitForContinueToMatchOnInstruction::Execute() {
    // Taps count as keys in the input layer; a finger already down counts too.
    if (!engine::Input::anyKeyDown() && engine::Input::touchCount() == 0) return;
    // The match leaves its wait and says so; the handler below has changed this machine to
    // the match in play before the next line runs.
    _onMessageSwitchToMatchOn.Invoke();
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
    // The walk-out cut-scene of the match scene, in the chosen kits; the on-screen controls
    // come when it ends. A match scene without one goes straight to the kick-off.
    MyGameManager* cutScene = MyGameManager::Instance();
    if (cutScene)
        cutScene->StratCutscenefrom1();
    else
        ShowTouchControls(true);
    engine::Log::Info(" -------------------------- Press Any Key To Start Game Called Here");
    if (cutScene) {
        cutScene->ShowkitMenuPlayer();
        cutScene->ShowkitMenuAI();
    }
    StoreLastChoices();
}

void WaitForContinueToMatchOnInstruction::Exit() {
    _subscriptions.Clear();
    _subscribed = nullptr;
    if (WaitForContinueToMatchOnInstructionMenu* screen = Screen()) SetSubMenuActive(*screen, false);
    DisableMenu<BackgroundMainMenu>();
}

void WaitForContinueToMatchOnInstruction::Instance_OnExitWaitForMatchOnInstruction() {
    Owner()->OnButtonClicked();
    GameOn()->ChangeState<MatchInPlayMainState>();
}

// Each slot under the key that names it: the player's own team is "my player", the
// computer's "my AI". Nothing reads them back; they record the last match's sides.
void WaitForContinueToMatchOnInstruction::StoreLastChoices() {
    const GameManager& owner = *Owner();
    engine::KeyValueStore& store = engine::KeyValueStore::Default();
    store.SetInt(kUserTeamIndexKey, owner.SelectedUserTeamId);
    store.SetInt(kUserTeamKitKey, owner.SelectedUserTeamKitId);
    store.SetInt(kCpuTeamIndexKey, owner.SelectedCpuTeamId);
    store.SetInt(kCpuTeamKitKey, owner.SelectedCpuTeamKitId);
}

}  // namespace game_manager::game_on::init
