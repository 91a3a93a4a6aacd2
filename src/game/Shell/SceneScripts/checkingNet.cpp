/*
 * Checks network reachability once, on the first enable, and switches the listed adverts on or off
 * to match.
 */
#include "game/Shell/SceneScripts/checkingNet.h"

#include "engine/services/AppServices.h"
#include "engine/scene/GameObject.h"

void checkingNet::OnEnable() {
    if (_checked) return;
    _checked = true;
    const bool online = engine::AppServices::IsNetworkReachable();
    for (engine::GameObject* ad : Ads)
        if (ad) ad->SetActive(online);
}
