/*
 * Switches the menu overlays on and off for the screens that call it. Most methods act at once on
 * objects that may be unassigned, while the web pages and the advert overlay first check that the
 * network is reachable. The advert overlay is the one timed path, run by two chained delays that
 * share a task handle.
 */
#include "game/Shell/UIHandler.h"

#include "engine/services/AppServices.h"
#include "engine/scene/GameObject.h"
#include "game/Managers/SoundManager.h"
#include "game/Shell/AdsManager.h"

namespace {
void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
void PlayClick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioClip(5);
}
}  // namespace

// The next and play images are alternatives: this method and ActivePlayImage set both, so one
// replaces the other.
void UIHandler::ActiveNextImage() {
    SetActive(NextImage, true);
    SetActive(PlayImage, false);
}

void UIHandler::ActivePlayImage() {
    SetActive(NextImage, false);
    SetActive(PlayImage, true);
}

void UIHandler::ShowCharactersMenu(bool shown) { SetActive(CharactersMenu, shown); }

void UIHandler::ShowTrophyPanel() {
    PlayClick();
    SetActive(TrophyPanel, true);
}

void UIHandler::HidetrophyPanel() {
    PlayClick();
    SetActive(TrophyPanel, false);
}

void UIHandler::Privacy() {
    if (engine::AppServices::IsNetworkReachable()) engine::AppServices::OpenURL(PrivacyPolicyUrl);
}

void UIHandler::RateUs() {
    if (engine::AppServices::IsNetworkReachable()) engine::AppServices::OpenURL(StorePageUrl);
}

void UIHandler::SetLoadingAdShown(bool shown) {
    for (engine::GameObject* ad : LoadingAd) SetActive(ad, shown);
}

// Offline it returns before the overlay appears, so nothing is left waiting to be hidden.
void UIHandler::ShowloadingAd() {
    if (!engine::AppServices::IsNetworkReachable()) return;
    SetLoadingAdShown(true);
    _loadingAdTask = engine::Tasks::After(
        2.0f,
        [this] {
            if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial();
            // Reuses the handle for the second delay. The overlay goes about 2.1 s after it
            // appeared, whether or not an AdsManager was found.
            _loadingAdTask = engine::Tasks::After(
                0.1f, [this] { SetLoadingAdShown(false); }, this);
        },
        this);
}
