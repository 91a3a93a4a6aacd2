/*
 * Runs the walk-out as a single coroutine that enters a shot, waits, goes on to the next and
 * finally hands the screen over to the match. EnterShot and End record their progress in
 * stepscount, which is what tells a skip where it stands; skipping stops the running coroutine and
 * starts another one shot further on. Dressing is separate from the timing: Dress asks
 * FindSlotLook for a team's kit and flag and puts them on the figures and flags. The look comes
 * from the application controller when there is one, otherwise from the teams of the running
 * match.
 */
#include "game/Shell/MyGameManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Rendering.h"
#include "engine/ui/UIWidgets.h"
#include "game/Data/InGameScriptableTeam.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/MatchManager.h"
#include "game/Managers/SoundManager.h"
#include "game/Shell/FigureRenderer.h"
#include "game/Shell/FlagRenderer.h"
#include "game/Shell/OnScreenControls.h"

namespace {

// An unassigned object is passed over, so a scene can leave out a panel or a shot without stopping
// the sequence.
void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// What one slot's team looks like. An empty kit means no look was found for it, while the team and
// flag still hold.
struct MyGameManager::SlotLook {
    std::string team;
    std::optional<KitLook> kit;
    ImageLook flag;
};

// Registers this component as the stored instance and binds the skip button once, with _skipBound
// guarding against a second listener.
void MyGameManager::Awake() {
    Store(this);
    _gameManager = GameManager::Instance();
    if (SkipButton && !_skipBound)
        if (engine::Button* button = SkipButton->GetComponent<engine::Button>()) {
            // The listener captures this, so the token is kept for OnDestroy to take it off again.
            _skipToken = button->onClick.AddListener([this] { SkipButtonPressed(); });
            _skipBound = true;
        }
    // The touch controls follow their object; hidden in the scene, they are off until the
    // cut-scene shows them (a shown one says so itself).
    if (!MainController || !MainController->activeInHierarchy()) OnScreenControls::Show(false);
}

void MyGameManager::OnDestroy() {
    StopSequence();
    // The button may have been destroyed before this component, so it is checked before its
    // listener is removed.
    if (_skipBound && SkipButton && !SkipButton->IsDestroyed())
        if (engine::Button* button = SkipButton->GetComponent<engine::Button>()) button->onClick.Remove(_skipToken);
    _skipBound = false;
}

// ---------------------------------------------------------------- the sequence

void MyGameManager::StratCutscenefrom1() { StartSequence(1); }

// Steps 0 and 5 match neither branch, which makes a press outside the cut-scene harmless. A press
// at step 2 restarts the sequence at shot 3, and one at step 4 calls End directly instead of
// waiting for the timer.
void MyGameManager::SkipButtonPressed() {
    const int step = static_cast<int>(stepscount);
    if (step >= 1 && step <= 3) {
        StopSequence();
        StartSequence(step + 1);
    } else if (step == 4) {
        StopSequence();
        End();
    }
}

// Stopping first keeps two sequences from running side by side and switching each other's shots.
void MyGameManager::StartSequence(int fromShot) {
    StopSequence();
    _sequence = engine::Tasks::Start(Sequence(fromShot), this);
}

// Ends only the timing: the shot on screen and stepscount stay as they are until EnterShot or End
// changes them.
void MyGameManager::StopSequence() {
    if (_sequence) engine::Tasks::Stop(_sequence);
}

bool MyGameManager::IsSequenceRunning() const { return _sequence && engine::Tasks::IsRunning(_sequence); }

// Started at shot 3, it enters 3, waits 5 s, enters 4, waits 5 s and ends, 10 s in all.
engine::Task MyGameManager::Sequence(int fromShot) {
    for (int shot = fromShot; shot <= kShots; ++shot) {
        EnterShot(shot);
        co_await engine::WaitForSeconds{kShotSeconds};
    }
    End();
}

// Sets up what surrounds a shot, then shows it and records it in stepscount. A number outside 1 to
// 4 returns before anything is changed.
void MyGameManager::EnterShot(int shot) {
    switch (shot) {
        case 1:
            if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioClip(kWalkOutThemeSoundId);
            isSceneplaying = true;
            // The shots bring their own cameras, so the match camera is off until End enables it
            // again.
            if (MainCam) MainCam->SetEnabled(false);
            SetActive(MainScene, true);
            SetActive(StartscenePanel, true);
            SetActive(RandomTeamDetails, false);
            // Authored hidden; a cut-scene started over keeps the first shot free of it too, so
            // that the tap that started it cannot skip.
            SetActive(SkipButton, false);
            break;
        case 2:
            SetActive(SkipButton, true);
            // Only a sequence restarted here after a skip needs these; in order they are so.
            SetActive(RandomTeamDetails, false);
            break;
        case 3:
            SetActive(RandomTeamDetails, false);
            break;
        case 4:
            break;
        default:
            return;
    }
    ShowShot(shot);
    // The team details belong to the last shot alone; the earlier cases hide them in case the
    // cut-scene is played over.
    if (shot == 4) SetActive(RandomTeamDetails, true);
    stepscount = static_cast<float>(shot);
}

// Undoes the setup of shot 1 and gives the player the controls. Clearing isSceneplaying releases
// the kick-off wait, and step 5 turns later skips into no-ops.
void MyGameManager::End() {
    SetActive(StartscenePanel, false);
    SetActive(RandomTeamDetails, false);
    SetActive(MainScene, false);
    SetActive(MainController, true);
    if (MainCam) MainCam->SetEnabled(true);
    isSceneplaying = false;
    stepscount = 5.0f;
}

// Hides all four before showing one, so whichever shot was up before, a single set and camera
// remain.
void MyGameManager::ShowShot(int shot) {
    for (int i = 1; i <= kShots; ++i) SetActive(Shot(i), false);
    SetActive(Shot(shot), true);
}

engine::GameObject* MyGameManager::Shot(int shot) const {
    switch (shot) {
        case 1:
            return Scene1;
        case 2:
            return Scene2;
        case 3:
            return Scene3;
        case 4:
            return Scene4;
        default:
            return nullptr;
    }
}

// Starts the sequence before dressing; both happen within this call, ahead of the first
// five-second wait running out.
bool MyGameManager::StartWalkOut() {
    MyGameManager* cutScene = Instance();
    if (!cutScene) return false;
    cutScene->StratCutscenefrom1();
    cutScene->ShowkitMenuPlayer();
    cutScene->ShowkitMenuAI();
    return true;
}

// Both 0 (not started) and 5 (ended) come out as 0.
int MyGameManager::CurrentShot() const {
    const int step = static_cast<int>(stepscount);
    return step >= 1 && step <= kShots ? step : 0;
}

// ---------------------------------------------------------------- the kits

bool MyGameManager::FindSlotLook(bool cpuSlot, SlotLook& out) const {
    if (GameManager* app = _gameManager ? _gameManager : GameManager::Instance()) {
        // The match-day record is preferred; the selected id is looked up in TeamsData only when
        // there is none, and an id outside the list leaves the slot without a team.
        std::shared_ptr<ScriptableTeam> team = cpuSlot ? app->CpuTeamMatchDayTeam : app->UserTeamMatchDayTeam;
        const int teamId = cpuSlot ? app->SelectedCpuTeamId : app->SelectedUserTeamId;
        if (!team && teamId >= 0 && static_cast<std::size_t>(teamId) < app->TeamsData.size())
            team = app->TeamsData[static_cast<std::size_t>(teamId)];
        if (!team) return false;
        const int kit = cpuSlot ? app->SelectedCpuTeamKitId : app->SelectedUserTeamKitId;
        out.team = team->ShortName();
        out.flag = team->Flag();
        // A kit number out of range, or a kit without a preview look, leaves out.kit empty. That
        // is logged but still returns true, so the flag can be used.
        if (kit >= 0 && static_cast<std::size_t>(kit) < team->Kits().size())
            out.kit = team->Kits()[static_cast<std::size_t>(kit)].PreviewCharacterKit();
        if (!out.kit)
            engine::Log::Error("The Kits[" + std::to_string(kit) + "].PreviewPlayerKit for the " + out.team +
                               " team is missing.");
        return true;
    }
    // A match started without the application (the quick match, the tools): the teams the
    // match was handed, in the kits they play in. The CPU slot is always the away team.
    const MatchManager* match = MatchManager::Instance();
    const InGameScriptableTeam* data = match ? (cpuSlot ? match->AwayTeamData() : match->HomeTeamData()) : nullptr;
    const DataManager* content = DataManager::Instance();
    if (!data || !content) return false;
    // The match data is tied back to the content team by short name, because the flag and the
    // preview kits are read from there.
    for (const auto& team : content->Teams()) {
        if (!team || team->ShortName() != data->ShortName()) continue;
        out.team = team->ShortName();
        out.flag = team->Flag();
        // Finds the worn kit by comparing in-field looks, then takes its preview look, or the
        // in-field look if it has no preview.
        for (const KitDto& kit : team->Kits())
            if (kit.InFieldPlayerKit() == data->Kit().InFieldPlayerKit())
                out.kit = kit.PreviewCharacterKit() ? kit.PreviewCharacterKit() : kit.InFieldPlayerKit();
        // None of the team's kits equals the worn one, so the worn look itself is used.
        if (!out.kit) out.kit = data->Kit().InFieldPlayerKit();
        return true;
    }
    return false;
}

// Without a team nothing is touched and a warning is logged. With a team but no kit, the figures
// keep their authored kit and only the flags are repainted.
void MyGameManager::Dress(bool cpuSlot, const std::vector<FigureRenderer*>& kits,
                          const std::vector<FlagRenderer*>& flags) {
    SlotLook look;
    if (!FindSlotLook(cpuSlot, look)) {
        engine::Log::Warning(std::string("MyGameManager: no ") + (cpuSlot ? "CPU" : "user") +
                             "-slot team to dress the walk-out in");
        return;
    }
    if (look.kit)
        for (FigureRenderer* r : kits)
            if (r) r->kit = *look.kit;
    for (FlagRenderer* f : flags)
        if (f) f->flag = look.flag;
}

// The flag argument selects the CPU slot, so true goes with the player-side lists here and false
// with the AI-side ones below.
void MyGameManager::ShowkitMenuPlayer() { Dress(true, playerKitmesh, PlayerFlagsMeshes); }

void MyGameManager::ShowkitMenuAI() { Dress(false, AIKitmesh, AIFlagsMeshes); }
