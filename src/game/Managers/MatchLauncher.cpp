/*
 * Turns a MatchChoice into a running match in two stages. LoadMatch resolves teams, tactics,
 * formations and difficulty records and keeps them in members while the match scene loads;
 * HandOver then passes them to that scene's MatchManager and raises its initialize event. Teams,
 * tactics and formations come from singleton managers in the persistent scene, while each launcher
 * holds its own difficulty table.
 */
#include "game/Managers/MatchLauncher.h"

#include <stdexcept>

#include "engine/animation/AnimatorSystem.h"
#include "engine/core/ContentError.h"
#include "engine/services/Assets.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneLoader.h"
#include "game/Data/DifficultyLoader.h"
#include "game/Data/DifficultyLookup.h"
#include "game/Data/InGameScriptableTeam.h"
#include "game/Data/ScriptableTeam.h"
#include "game/Entities/AnimationRelays/AnimationRelays.h"
#include "game/Entities/Team.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/FormationManager.h"
#include "game/Managers/MatchManager.h"
#include "game/Managers/TimeManager.h"
#include "game/Scene/GameComponents.h"
#include "game/Tactics/TacticLookup.h"

void MatchLauncher::PrepareEngine(engine::Engine& engine) {
    // The module and scene checks let this run again on an engine that is already prepared, as
    // happens when a second launcher is constructed.
    if (!engine.FindModule<engine::PhysicsWorld>()) engine.EmplaceModule<engine::PhysicsWorld>();
    if (!engine.FindModule<engine::AnimatorSystem>()) engine.EmplaceModule<engine::AnimatorSystem>();
    RegisterGameComponents();
    RegisterAnimationRelays();
    if (!engine.scenes().IsRegistered("GameOnScene"))
        engine::RegisterSceneFile(engine.scenes(), "GameOnScene", engine::AssetPath("scenes/GameOnScene.json"));
}

MatchLauncher::MatchLauncher(engine::Engine& engine) : engine_(engine) {
    PrepareEngine(engine);
    // The authored content lives for the whole run, as the menu scene's managers do.
    if (!DataManager::Instance()) {
        // The persistent scene keeps the managers alive when LoadMatch loads the match scene. The
        // DataManager check stands for both managers: when one exists, FormationManager is taken
        // to exist too, and BuildTeam uses both without a null test.
        engine::Scene& persistent = engine.scenes().persistentScene();
        engine::GameObject& managers = persistent.CreateGameObject("Managers");
        managers.AddComponent<DataManager>().LoadAuthoredContent();
        managers.AddComponent<FormationManager>().LoadTemplates();
    }
    difficulties_ = LoadMatchDifficulties(engine::AssetPath("data/difficulty.json"));
}

const std::vector<std::shared_ptr<ScriptableTeam>>& MatchLauncher::Teams() const {
    return DataManager::Instance()->Teams();
}

const ScriptableTeam& MatchLauncher::FindTeam(const std::string& shortName, const ScriptableTeam* other) const {
    for (const auto& t : Teams()) {
        // With an empty name the first team that is not `other` wins: if home resolved to the
        // first team, an empty away name gives the second. A given name ignores `other`, so both
        // sides may resolve to the same team.
        if (shortName.empty() ? t.get() != other : t->ShortName() == shortName) return *t;
    }
    throw std::invalid_argument("no team with the short name '" + shortName + "'");
}

std::shared_ptr<InGameScriptableTeam> MatchLauncher::BuildTeam(const ScriptableTeam& team, int kit) {
    DataManager& data = *DataManager::Instance();
    // A team with two kits accepts 0 and 1; the default away kit of 1 therefore needs at least
    // two.
    if (kit < 0 || kit >= static_cast<int>(team.Kits().size()))
        throw std::invalid_argument("team '" + team.ShortName() + "' has no kit " + std::to_string(kit));
    const AttackTactic* attack = FindAttackTactic(data.AttackTactics(), team.AttackType());
    const DefendTactic* defend = FindDefendTactic(data.DefendTactics(), team.DefenceType());
    Formation* formation = FormationManager::Instance()->GetFormation(team.FormationType());
    if (!attack || !defend || !formation)
        throw std::invalid_argument("team '" + team.ShortName() + "' names a missing tactic or formation");
    return std::make_shared<InGameScriptableTeam>(*attack, *defend, formation,
                                                  team.Kits()[static_cast<std::size_t>(kit)], team);
}

MatchManager& MatchLauncher::StartMatch(const MatchChoice& choice) {
    LoadMatch(choice);
    return HandOver();
}

void MatchLauncher::LoadMatch(const MatchChoice& choice) {
    // Home is resolved before away because an empty away name must skip the team already chosen.
    const ScriptableTeam& home = FindTeam(choice.homeShortName, nullptr);
    const ScriptableTeam& away = FindTeam(choice.awayShortName, &home);
    // The computer's side is built first, as the application does.
    awayData = BuildTeam(away, choice.awayKit);
    homeData = BuildTeam(home, choice.homeKit);

    cpu_ = GetMatchDifficultyTeamParam(difficulties_, false, choice.difficulty);
    user_ = GetMatchDifficultyTeamParam(difficulties_, true, choice.difficulty);
    if (!cpu_ || !user_) throw std::invalid_argument("the difficulty table has no row for the level");
    choice_ = choice;
    // Loading comes last, so an unknown team, a bad kit or a missing difficulty row throws while
    // the current scene is still in place.
    engine_.scenes().LoadScene("GameOnScene");
}

void MatchLauncher::CheckMatchScene() {
    const std::string file = engine::AssetPath("scenes/GameOnScene.json");
    if (!MatchManager::Instance()) throw engine::ContentError(file, "", "the match scene has no MatchManager");
    if (!TimeManager::Instance()) throw engine::ContentError(file, "", "the match scene has no TimeManager");
}

MatchManager& MatchLauncher::HandOver() {
    CheckMatchScene();
    MatchManager* match = MatchManager::Instance();
    // Both pointers stay null until a LoadMatch has found its difficulty rows, so this catches a
    // hand-over without one.
    if (!cpu_ || !user_) throw std::runtime_error("no match has been loaded to hand over");
    const MatchChoice& choice = choice_;
    // The flags are set before Invoke_OnInitialize so that its handlers already see them. With
    // userRecordSide None, neither side takes the user's difficulty.
    if (Team* t = match->TeamHome()) t->_isUserControlled = choice.homeUserControlled;
    if (Team* t = match->TeamAway()) t->_isUserControlled = false;
    if (Team* t = match->TeamHome()) t->_takesUserDifficulty = choice.userRecordSide == MatchSide::Home;
    if (Team* t = match->TeamAway()) t->_takesUserDifficulty = choice.userRecordSide == MatchSide::Away;
    MatchSettingsDto settings(true, choice.halfLength, choice.difficulty);
    // Init takes the away record before the home record; both have the same type, so the compiler
    // would not notice a swap.
    match->Init(*cpu_, *user_, settings, awayData, homeData);
    match->Invoke_OnInitialize();
    return *match;
}
