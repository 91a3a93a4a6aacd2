/*
 * Marks its own object in Awake as one to keep.
 */
#include "game/Shell/PersistentGameObject.h"

#include "engine/scene/Scene.h"

void PersistentGameObject::Awake() { engine::DontDestroyOnLoad(gameObject()); }
