#include "gameplay/SolutionLanding.h"
#include "gameplay/BlockLanding.h"
#include "gameplay/CubeMovement_SC.h"
#include "level/PlayerBlocksBuilder.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"

using namespace engine;

std::vector<Vec3> SolutionLanding::Rest(const std::vector<BlockPlacement>& blocks) {
    auto panels = FindObjectsOfType<PlayerBlocksBuilder>();
    for (int layer = 0; layer < kLayerCount; ++layer) Physics::setLayerCollision(kStandInLayer, layer, false);
    // Each block falls as a static stand-in, so that only the level and the stand-ins
    // before it stop it, and then stays there, with its resting shape, for the next.
    std::vector<MeshCollider*> standIns;
    std::vector<Vec3> rest;
    for (size_t i = 0; i < blocks.size(); ++i) {
        const Vec3 cell{static_cast<float>(blocks[i].x), static_cast<float>(blocks[i].y), 0};
        rest.push_back(cell);
        Template* handedOut = panels.empty() ? nullptr : panels.front()->getObjToSpawn(blocks[i].kind);
        Object* prototype = handedOut ? &handedOut->prototype() : nullptr;
        auto* kind = prototype ? prototype->GetComponent<CubeMovement_SC>() : nullptr;
        if (!kind || !kind->FallMesh()) continue;
        Object* standIn = SceneManager::current().CreateObject(prototype->name() + "StandIn");
        standIn->setLayer(kStandInLayer);
        standIn->transform().setPosition(cell);
        standIn->transform().setRotation(prototype->transform().rotation());
        standIn->transform().setLocalScale(prototype->transform().localScale());
        auto* shape = standIn->AddComponent<MeshCollider>();
        shape->setSharedMesh(kind->FallMesh());
        standIns.push_back(shape);
        if (auto landed = BlockLanding::Below(*shape, cell, CastTargets::StaticOnly)) rest.back() = *landed;
        standIn->transform().setPosition(rest.back());
        shape->setSharedMesh(kind->RestingMesh());
    }
    // Out of the world now: the queries later in this frame never meet them.
    for (MeshCollider* shape : standIns) {
        shape->setEnabled(false);
        Destroy(&shape->object());
    }
    return rest;
}
