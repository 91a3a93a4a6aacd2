/*
 * Takes the start-up screen from first enable to the menu scene. OnEnable stores the first-run
 * values, Start draws the length of the wait, and Update advances the bar by frame time until it
 * is full and then schedules the scene load once.
 */
#include "game/Shell/Preloading.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Tasks.h"
#include "engine/core/Time.h"
#include "engine/services/AppServices.h"
#include "engine/services/KeyValueStore.h"
#include "engine/ui/UIWidgets.h"

void Preloading::StoreFirstRunValues() {
    engine::KeyValueStore& store = engine::KeyValueStore::Default();
    if (store.GetInt("firsttime", 0) != 0) return;
    store.SetString("username", kDefaultUserName);
    // A stored balance near the top of the range stays at the top rather than wrapping.
    const int cash = store.GetInt("cash", 0);
    // The limit is compared by subtraction because cash + 500 could itself overflow. A balance of
    // 200 becomes 700.
    store.SetInt("cash", cash > std::numeric_limits<int>::max() - kFirstRunCash ? std::numeric_limits<int>::max()
                                                                                : cash + kFirstRunCash);
    store.SetInt("gfxGraphics", engine::AppServices::SystemMemoryMB() > 2000 ? 1 : 0);
    // Once this is set, the check at the top returns early and the cash is not added again.
    store.SetInt("firsttime", 1);
}

void Preloading::OnEnable() {
    if (_firstEnableDone) return;
    _firstEnableDone = true;
    StoreFirstRunValues();
}

void Preloading::Start() {
    // The integer range leaves out its upper bound, giving 3 or 4, so Update never divides by
    // zero.
    _duration = static_cast<float>(engine::Random::Range(3, 5));
    _elapsed = 0.0f;
}

void Preloading::Update() {
    // Frames still run during the short delay before the load; returning here keeps them from
    // scheduling another.
    if (_loadRequested) return;
    _elapsed += engine::Time::deltaTime();
    // With a duration of 4 and 3 s elapsed this is 0.75, shown as 75%. The clamp holds the last
    // frame's overshoot at 100%.
    const float fill = std::clamp(_elapsed / _duration, 0.0f, 1.0f);
    lerpAmount = fill;
    if (filler) filler->SetFillAmount(fill);
    if (Counter) Counter->SetText(std::to_string(static_cast<int>(fill * 100.0f)) + "%");
    if (_elapsed < _duration) return;
    // The full bar stays up for a moment before the menu scene replaces this one.
    _loadRequested = true;
    engine::Tasks::After(
        0.1f, [] { engine::Engine::Current().scenes().LoadSceneDeferred(kMenuSceneBuildIndex); }, this);
}
