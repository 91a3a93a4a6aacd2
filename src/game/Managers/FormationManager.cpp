/*
 * Builds formation templates from an authored file under this object and answers lookups by type
 * with a linear search. The free function at the end joins that lookup to the overload that builds
 * an instance from a template, passing on nullptr when either the manager or the template is
 * absent.
 */
#include "game/Managers/FormationManager.h"

#include "engine/services/Assets.h"
#include "engine/scene/GameObject.h"
#include "game/Data/FormationLoader.h"
#include "game/Entities/Formation.h"

Formation* FormationManager::GetFormation(FormationTypeEnum formationType) const {
    for (Formation* formation : _formations)
        if (formation && formation->FormationType() == formationType) return formation;
    return nullptr;
}

void FormationManager::LoadTemplates() { LoadTemplates(engine::AssetPath("data/formations.json")); }

void FormationManager::LoadTemplates(const std::string& path) {
    const std::vector<FormationLayout> layouts = LoadFormationLayouts(path);
    // Appending keeps earlier entries, so loading twice leaves duplicates, of which GetFormation
    // returns the older.
    for (const FormationLayout& layout : layouts)
        _formations.push_back(&BuildFormationTemplate(gameObject().scene(), &transform(), layout));
}

Formation* CreateFormationInstance(engine::Transform& rootFormations, FormationTypeEnum formationType) {
    FormationManager* manager = FormationManager::Instance();
    if (!manager) return nullptr;
    const Formation* formationTemplate = manager->GetFormation(formationType);
    if (!formationTemplate) return nullptr;
    return &CreateFormationInstance(rootFormations, *formationTemplate);
}
