/*
 * Loads scene 0 as soon as the object carrying it starts.
 */
#include "story/DeleteThis.h"
#include "platform/scene/SceneManager.h"

void DeleteThis::Start() { engine::Scenes::Load(0); }
