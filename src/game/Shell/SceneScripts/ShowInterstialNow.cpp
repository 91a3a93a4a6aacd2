/*
 * Does nothing when there is no advertising manager to ask.
 */
#include "game/Shell/SceneScripts/ShowInterstialNow.h"

#include "game/Shell/AdsManager.h"

void ShowInterstialNow::OnEnable() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial();
}
