#pragma once
// The goal item. It takes the selected world's mesh and material before its first frame;
// when the penguin touches it, it records the level in the progress holder, rises over the
// penguin with the victory effect, closes the curtain and moves on to the next level.
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "gameplay/WinReward.h"
#include "platform/scene/Template.h"
#include <optional>
#include <vector>

namespace engine {
struct Material;
class Mesh;
class MeshFilter;
class RigidBody;
}  // namespace engine

class ItemObject_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ItemObject_SC>& f);

    // The pieces the world look and the goal sequence work on, for tests.
    engine::MeshFilter* shownMeshFilter() const { return meshFilter; }
    engine::Object* player() const { return Player.get(); }
    // What the win earned; none before it.
    const std::optional<WinReward>& reward() const { return reward_; }

protected:
    void Awake() override;
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    // The goal sequence: the item rises with the victory effect, then the hand-over to
    // the next level.
    void SwapLevel();
    void AdvanceLevel();

    engine::RigidBody* rigidbody = nullptr;
    engine::MeshFilter* meshFilter = nullptr;
    engine::Ref<engine::Object> levelBuilder;
    std::vector<engine::Mesh*> MeshObject;
    std::vector<engine::Material*> MaterialObject;
    engine::Template* AnimationVictory = nullptr;
    engine::Ref<engine::Object> Player;
    std::optional<WinReward> reward_;
};
