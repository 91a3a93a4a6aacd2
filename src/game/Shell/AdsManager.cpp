/*
 * Settles in Awake which gateway is kept, so that OnEnable can initialise that one alone; the
 * banner and interstitial requests only write to the log.
 */
#include "game/Shell/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

void AdsManager::Awake() {
    AdsManager* first = Instance();
    if (first && first != this) {
        engine::Destroy(gameObject());
        return;
    }
    Store(this);
    engine::DontDestroyOnLoad(gameObject());
}

void AdsManager::OnEnable() {
    // The flag keeps a re-enabled gateway from initialising twice, and the instance test stops a
    // duplicate that Awake turned away.
    if (_initialized || Instance() != this) return;
    _initialized = true;
    engine::Log::Info("AdsManager: would initialise the advertising service (none in this build)");
}

void AdsManager::ShowTopBanner() { engine::Log::Info("AdsManager: would show a banner at the top of the screen"); }

void AdsManager::HideBanner() { engine::Log::Info("AdsManager: would hide the banner"); }

void AdsManager::ShowInterstitial() {
    engine::Log::Info("Showing Interstitial Ad...");
    engine::Log::Info("AdsManager: would show an interstitial");
}
