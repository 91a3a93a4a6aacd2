#pragma once
// Holds every formation template and finds one by its type, for the team set-up, the
// pre-match screens and team management.

#include <string>
#include <utility>
#include <vector>

#include "game/Utilities/Enums.h"
#include "game/Utilities/Singleton.h"

class Formation;

namespace engine {
class Transform;
}

class FormationManager : public Singleton<FormationManager> {
public:
    const std::vector<Formation*>& Formations() const { return _formations; }
    void SetFormations(std::vector<Formation*> v) { _formations = std::move(v); }

    // The first template in Formations with the type; nullptr if there is none.
    Formation* GetFormation(FormationTypeEnum formationType) const;

    // Builds the templates of the authored formations file (by default the game's
    // data/formations.json) as inactive children of this object and appends them to
    // Formations. Throws engine::ContentError for content that cannot be used.
    void LoadTemplates();
    void LoadTemplates(const std::string& path);

    std::vector<Formation*> _formations;
};

// A team's own formation made from the template the formation manager holds for the type
// (see CreateFormationInstance in Formation.h); nullptr when it holds none (or there is no
// formation manager). The formation knows nothing of the manager; the manager knows it.
Formation* CreateFormationInstance(engine::Transform& rootFormations, FormationTypeEnum formationType);
