#include "gameplay/ItemObject_SC.h"
#include "audio/Sc_SoundManager.h"
#include "gameplay/AttemptRecord.h"
#include "gameplay/AttemptHandOver.h"
#include "gameplay/WinReward.h"
#include "level/DataReader_SC.h"
#include "level/LevelBuilder_SC.h"
#include "level/TriedLevel.h"
#include "ui/LevelLabel_SC.h"
#include "platform/base/Log.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneManager.h"
#include "progress/ItemPlayer_SC.h"
#include <string>

using namespace engine;

namespace {
// Number of worlds: one mesh and one material each.
constexpr int kWorlds = 5;
}  // namespace

void ItemObject_SC::Describe(Fields<ItemObject_SC>& f) {
    f.field("levelBuilder", &ItemObject_SC::levelBuilder)
        .field("MeshObject", &ItemObject_SC::MeshObject)
        .field("MaterialObject", &ItemObject_SC::MaterialObject)
        .field("AnimationVictory", &ItemObject_SC::AnimationVictory);
}

void ItemObject_SC::Awake() {
    // Fetched before the body is checked, so that Start can still set the mesh on an item without
    // a RigidBody.
    meshFilter = object().GetComponent<MeshFilter>();
    rigidbody = object().GetComponent<RigidBody>();
    if (!rigidbody) {
        Log::Error("ItemObject_SC on \"" + object().path() + "\": the goal item has no RigidBody");
        return;
    }
    // The item neither turns nor falls.
    rigidbody->setFreezeRotation(true);
    rigidbody->setUseGravity(false);
}

void ItemObject_SC::Start() {
    DataReader_SC* reader = DataReader_SC::Instance();
    const int w = reader ? reader->getSelectedWorld() : 0;
    Log::Info(std::to_string(w - 1));
    const std::string where = "ItemObject_SC on \"" + object().path() + "\": ";
    // Worlds count from 1 and the lists from 0: world 1 takes element 0, world 5 element 4. World
    // 0, which stands in when there is no reader, stops here.
    if (w < 1 || w > kWorlds) {
        Log::Error(where + "no look for world " + std::to_string(w) + "; the item keeps its template's look");
        return;
    }
    const size_t k = static_cast<size_t>(w - 1);
    if (k >= MeshObject.size()) {
        Log::Error(where + "MeshObject has no element " + std::to_string(k));
        return;
    }
    if (!meshFilter) {
        Log::Error(where + "the goal item has no MeshFilter");
        return;
    }
    // A null element is a missing mesh file, already reported: the template's mesh stays.
    if (MeshObject[k]) meshFilter->setMesh(MeshObject[k]);
    // The mesh is already changed at this point; a list that is too short only leaves the
    // template's material on it.
    if (k >= MaterialObject.size()) {
        Log::Error(where + "MaterialObject has no element " + std::to_string(k));
        return;
    }
    MeshRenderer* renderer = object().GetComponent<MeshRenderer>();
    if (!renderer) {
        Log::Error(where + "the goal item has no MeshRenderer");
        return;
    }
    if (MaterialObject[k]) renderer->setMaterial(MaterialObject[k]);
}

void ItemObject_SC::OnCollisionEnter(const Collision& collision) {
    if (!collision.object || !collision.object->CompareTag("Player")) return;
    MeshCollider* collider = object().GetComponent<MeshCollider>();
    // Off already: a second contact reported in the step of the win.
    if (collider && !collider->enabled()) return;
    if (TriedLevel::Active()) {
        // A level of the player's own: won, but nothing of it is the progress's.
        TriedLevel::Won();
        reward_ = WinReward::Unrecorded(LevelLabel_SC::ParOf(1, 1));
        if (collider) collider->setEnabled(false);
        if (Sc_SoundManager* sounds = Sc_SoundManager::Instance()) sounds->PlaySound("WinJingle");
        SwapLevel();
        return;
    }
    if (ItemPlayer_SC* progress = ItemPlayer_SC::Instance()) {
        if (DataReader_SC* reader = DataReader_SC::Instance()) progress->GetItem(reader->getSelectedLevel());
    } else {
        Log::Error("ItemObject_SC: no progress holder; the win is not recorded");
    }
    if (DataReader_SC* reader = DataReader_SC::Instance()) {
        AttemptRecord::Won(reader->getSelectedWorld(), reader->getSelectedLevel());
        reward_ = WinReward::RecordWin(reader->getSelectedWorld(), reader->getSelectedLevel());
    }
    if (collider) collider->setEnabled(false);
    if (Sc_SoundManager* sounds = Sc_SoundManager::Instance()) sounds->PlaySound("WinJingle");
    SwapLevel();
}

void ItemObject_SC::SwapLevel() {
    Player = FindWithTag("Player");
    const Vec3 at = transform().position();
    if (Player) {
        transform().setPosition({Player->transform().position().x + 0.1f, at.y + 1.2f, at.z});
    } else {
        Log::Error("ItemObject_SC: no object tagged \"Player\"; the item rises where it is");
        transform().setPosition({at.x, at.y + 1.2f, at.z});
    }
    if (AnimationVictory) Instantiate(AnimationVictory, transform().position(), transform().rotation());
    else Log::Error("ItemObject_SC on \"" + object().path() + "\": no victory effect (AnimationVictory)");

    StartSequence(HandOverAttempt(2, "ItemObject_SC", [this] {
        // A try goes back to the editor, in the menu scene.
        if (TriedLevel::Active()) {
            Scenes::Load(0);
            return;
        }
        AdvanceLevel();
        Scenes::Load(1);
    }));
}

void ItemObject_SC::AdvanceLevel() {
    if (LevelBuilder_SC* builder = levelBuilder ? levelBuilder->GetComponent<LevelBuilder_SC>() : nullptr) {
        builder->ResetLevel();
        return;
    }
    // Without the builder the win still moves the player on.
    Log::Error("ItemObject_SC: levelBuilder has no LevelBuilder_SC; selecting the next level directly");
    if (DataReader_SC* reader = DataReader_SC::Instance()) reader->SetSelectedLevel(reader->getSelectedLevel() + 1);
}
