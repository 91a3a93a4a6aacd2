/*
 * Tells the component registry how to fill the application's scene objects: an entry pairs a name
 * with a C++ type and, where the type has authored fields, a lambda that copies them from a
 * FieldReader. Registering creates no component; a lambda runs later, when a component of its type
 * is handed to it. Several lambdas also load data files or authored content, so building such a
 * scene needs those assets to be in place already.
 */
#include "game/Scene/ApplicationComponents.h"

#include <string>

#include "engine/services/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIWidgets.h"
#include "game/Data/DifficultyLoader.h"
#include "game/Data/SettingsLoader.h"
#include "game/Managers/DataManager.h"
#include "game/Managers/FormationManager.h"
#include "game/Managers/GameManager.h"
#include "game/Shell/AdsManager.h"
#include "game/Shell/Preloading.h"
#include "game/Shell/UIHandler.h"
#include "game/StateMachines/GameManagerFSM.h"

using engine::FieldReader;
using engine::FieldUse;

namespace {
void RegisterManagers(engine::ComponentRegistry& registry) {
    // The authored defaults and the difficulty table are data files (asset paths such as
    // "data/default-settings.json").
    registry.Register<GameManager>("GameManager", [](GameManager& g, FieldReader& r) {
        r.String("SettingsSaveFileName", g.SettingsSaveFileName);
        // One string serves both paths. Each load runs only when its own String call has
        // succeeded, so a path left over from the first field is not taken for the second.
        std::string file;
        if (r.String("DefaultSettings", file, FieldUse::Required))
            g.DefaultSettings = LoadDefaultSettings(engine::AssetPath(file));
        if (r.String("_matchDifficulties", file, FieldUse::Required))
            g._matchDifficulties = LoadMatchDifficulties(engine::AssetPath(file));
        r.Int("SelectedCpuTeamId", g.SelectedCpuTeamId);
        r.Int("SelectedUserTeamId", g.SelectedUserTeamId);
        r.Int("SelectedCpuTeamKitId", g.SelectedCpuTeamKitId);
        r.Int("SelectedUserTeamKitId", g.SelectedUserTeamKitId);
    });
    registry.Register<GameManagerFSM>("GameManagerFSM");
    // The game's authored teams and tactics, read when the scene is built.
    registry.Register<DataManager>("DataManager", [](DataManager& d, FieldReader&) { d.LoadAuthoredContent(); });
    registry.Register<FormationManager>("FormationManager",
                                        [](FormationManager& f, FieldReader&) { f.LoadTemplates(); });
}

void RegisterShell(engine::ComponentRegistry& registry) {
    registry.Register<Preloading>("Preloading", [](Preloading& p, FieldReader& r) {
        r.Ref<engine::Image>("filler", p.filler);
        r.Ref<engine::Text>("Counter", p.Counter);
        r.Float("lerpAmount", p.lerpAmount);
        r.Bool("IsGameTesting", p.IsGameTesting);
    });
    registry.Register<UIHandler>("UIHandler", [](UIHandler& u, FieldReader& r) {
        r.RefObject("ExitPanel", u.ExitPanel);
        r.RefObject("NextImage", u.NextImage);
        r.RefObject("PlayImage", u.PlayImage);
        r.RefObject("TrophyPanel", u.TrophyPanel);
        r.RefObject("CharactersMenu", u.CharactersMenu);
        // A list of objects, although the name is singular; the panels and images above are one
        // object each.
        r.RefObjectList("LoadingAd", u.LoadingAd);
        r.String("PrivacyPolicyUrl", u.PrivacyPolicyUrl);
        r.String("StorePageUrl", u.StorePageUrl);
    });
    registry.Register<AdsManager>("AdsManager");
}
}  // namespace

// RegisterGameComponents already calls this, so another call on the same registry would register
// the same names a second time.
void RegisterApplicationComponents(engine::ComponentRegistry& registry) {
    RegisterManagers(registry);
    RegisterShell(registry);
}
