/*
 * Helpers for the team and kit screens, working on the selection indices held by the GameManager.
 * OnSelectTeam and OnSelectTeamKit move an index through StepIndex, write it back through their
 * reference parameter and show the entry it lands on; their result tells the caller whether there
 * was anything to show. StepCpuKitOffUserKit changes only the index, so the caller has to redraw
 * the card and the preview afterwards. The remaining functions pass requests to the character
 * system and the shell, and do nothing when that instance is absent.
 */
#include "game/States/Managers/GameManager/PrepareForMatchMainState/TeamSelection.h"

#include "engine/core/Log.h"
#include "engine/ui/UIWidgets.h"
#include "game/Entities/Formation.h"
#include "game/Managers/FormationManager.h"
#include "game/Shell/MyCharacterSystem.h"
#include "game/Shell/UIHandler.h"
#include "game/States/Managers/GameManager/GameManagerState.h"
#include "game/UI/ImageLookView.h"

namespace game_manager::prepare {

int StepIndex(int index, int step, int count) {
    index += step;
    // With a count of 5, index 0 and step -1 give -1 and so 4, while index 4 and step +1 give 5
    // and so 0. An overshoot is not carried over as a remainder: index 7 with step 0 and a count
    // of 3 becomes 0, not 1.
    if (index < 0) index = count - 1;
    if (index > count - 1) index = 0;
    return index;
}

bool OnSelectTeam(const GameManager& owner, int& index, int step, SelectTeamsSubMenu::TeamInfo& panel) {
    const int count = static_cast<int>(owner.TeamsData.size());
    // Checked before stepping, because StepIndex needs a positive count; the index and the panel
    // stay as they were.
    if (count == 0) {
        engine::Log::Error("Team selection: there are no teams to choose from");
        return false;
    }
    index = StepIndex(index, step, count);
    const ScriptableTeam& team = *owner.TeamsData[static_cast<std::size_t>(index)];
    ShowImageLook(panel.ImgTeamIcon, team.Icon());
    SetText(panel.TxtTeamName, team.Name());
    const FormationManager* formations = FormationManager::Instance();
    const Formation* formation = formations ? formations->GetFormation(team.FormationType()) : nullptr;
    // A missing formation or tactic writes an empty text, so the panel does not keep the one from
    // the team shown before.
    SetText(panel.TxtTeamFormation, formation ? formation->FormationName() : std::string());
    const AttackTactic* attack = owner.GetTeamAttackTactic(team.AttackType());
    SetText(panel.TxtTeamAttack, attack ? attack->Name() : std::string());
    const DefendTactic* defence = owner.GetTeamDefenceTactic(team.DefenceType());
    SetText(panel.TxtTeamDefence, defence ? defence->Name() : std::string());
    return true;
}

bool OnSelectTeamKit(const GameManager& owner, int teamIndex, int& kitIndex, int step,
                     SelectTeamsSubMenu::TeamInfo& panel) {
    // Unlike the kit index, a team index out of range is not repaired here: the call fails without
    // a log line and leaves the panel alone.
    if (teamIndex < 0 || teamIndex >= static_cast<int>(owner.TeamsData.size())) return false;
    const ScriptableTeam& team = *owner.TeamsData[static_cast<std::size_t>(teamIndex)];
    const int count = static_cast<int>(team.Kits().size());
    if (count == 0) {
        engine::Log::Error("Kit selection: the team " + team.ShortName() + " has no kits");
        return false;
    }
    kitIndex = StepIndex(kitIndex, step, count);
    const KitDto& kit = team.Kits()[static_cast<std::size_t>(kitIndex)];
    // Kit cards reuse the team panel, so the kit's icon and name go into the team icon and team
    // name fields.
    ShowImageLook(panel.ImgTeamIcon, kit.ImgIcon());
    SetText(panel.TxtTeamName, kit.Name());
    return true;
}

bool StepCpuKitOffUserKit(GameManager& owner, int step) {
    if (owner.SelectedCpuTeamId != owner.SelectedUserTeamId ||
        owner.SelectedCpuTeamKitId != owner.SelectedUserTeamKitId)
        return false;
    const int team = owner.SelectedCpuTeamId;
    if (team < 0 || team >= static_cast<int>(owner.TeamsData.size())) return false;
    const int count = static_cast<int>(owner.TeamsData[static_cast<std::size_t>(team)]->Kits().size());
    if (count < 2) return false;
    // Only the sign of the step counts, and 0 means forwards. With at least two kits a single step
    // is enough to end the clash: of two kits, a shared kit 1 stepped forwards wraps to 0.
    owner.SelectedCpuTeamKitId = StepIndex(owner.SelectedCpuTeamKitId, step < 0 ? -1 : +1, count);
    return true;
}

void DressPreviewCharacter(const GameManager& owner, int teamIndex, bool isPlayer) {
    if (teamIndex < 0 || teamIndex >= static_cast<int>(owner.TeamsData.size())) return;
    if (MyCharacterSystem* preview = MyCharacterSystem::Instance())
        preview->SetCharacter(owner.TeamsData[static_cast<std::size_t>(teamIndex)]->ShortName(), isPlayer);
}

void DressPreviewKit(const GameManager& owner, int teamIndex, int kitIndex, bool isPlayer) {
    if (teamIndex < 0 || teamIndex >= static_cast<int>(owner.TeamsData.size())) return;
    if (MyCharacterSystem* preview = MyCharacterSystem::Instance())
        preview->SetKit(owner.TeamsData[static_cast<std::size_t>(teamIndex)]->ShortName(), kitIndex, isPlayer);
}

void ShowCharacterPreview(bool shown) {
    if (UIHandler* shell = UIHandler::Instance()) shell->ShowCharactersMenu(shown);
}

void ShowNextImage() {
    if (UIHandler* shell = UIHandler::Instance()) shell->ActiveNextImage();
}

void ShowPlayImage() {
    if (UIHandler* shell = UIHandler::Instance()) shell->ActivePlayImage();
}

}  // namespace game_manager::prepare
