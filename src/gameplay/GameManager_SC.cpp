#include "gameplay/GameManager_SC.h"

#include "audio/Sc_SoundManager.h"
#include "gameplay/Player_SC.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

using namespace engine;

void GameManager_SC::Describe(Fields<GameManager_SC>& f) { f.field("gridPanel", &GameManager_SC::gridPanel); }

// Every load of the game scene starts the music again from its beginning.
void GameManager_SC::Start() {
    if (Sc_SoundManager* sounds = Sc_SoundManager::Instance()) sounds->PlaySound("MainSong");
}

void GameManager_SC::Update() {
    if (hitPlayer) return;
    // Only the frame in which the press begins; a held or sliding press does not count.
    if (!Input::GetMouseButtonDown(0)) return;
    Camera* camera = Camera::main();
    if (!camera) return;
    CameraMath::Ray ray = camera->ScreenPointToRay(Input::mousePosition());
    if (!Physics::Raycast(ray.origin, ray.direction, hit, 100, layerPlayer)) return;
    Player_SC* player = hit.collider ? hit.collider->object().GetComponent<Player_SC>() : nullptr;
    if (!player) return;
    player->StartGame();
    if (gridPanel) gridPanel->SetActive(false);
    hitPlayer = true;
}
