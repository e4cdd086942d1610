#pragma once
// The penguin walker. Until the run starts it idles now and then with a cry; from
// StartGame on it is pushed along world +x every physics step, and every frame it reads
// the tag of the block under it (which picks its animation and footsteps) and sweeps a
// sphere ahead: anything there is a wall. A wall, or no ground for 0.15 s, fails the run
// (blue, the curtain, the same level again); a contact with the goal item wins it.
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/CameraMath.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Animator;
class RigidBody;
}  // namespace engine

class Player_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Player_SC>& f);

    // Starts the run; a second call does nothing.
    void StartGame();
    // Not called by the game: lets the push stop.
    void StopPlayer() { isPlay = false; }
    // The tap has started the walk (or the attempt is over).
    bool Started() const { return isPlay || gameOver; }
    // Won or failed: the curtain is on its way and nothing more can be done in this attempt.
    bool Over() const { return gameOver; }
    // Ends a running attempt at once as a fail does, with the curtain shut in a quarter
    // second and the level back with no picture. False when there is no running attempt to
    // end (before the run, after its end).
    bool EndAttempt();

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    friend struct Player_SCProbe;  // tests read the walker's state

    void Move();
    void RayCastDownPlayer();
    void SphereCastForwardPlayer();
    void SwitchAnimationPlayer(const std::string& nameCube);
    void SwapAnimation(const std::string& name);
    // "Victory" and "Fail": the last parameter goes false, LastAnimation stays.
    void ShowOutcome(const std::string& name);
    // The fail: the outcome shown, the curtain `curtainDelay` real seconds later (at once
    // and quick when hurried), then the same level again.
    void FailStop(float curtainDelay = 1, bool hurried = false);
    void PlaySound(const std::string& name);
    void StopSound(const std::string& name);

    engine::Sequence AnimationIdle();
    engine::Sequence CheckHitCube();
    engine::Sequence DelayGoingUp();
    engine::Sequence DelayGoingDown();
    engine::Sequence DelayVictory();

    float speed = 0;
    float maxSpeed = 0;
    bool isPlay = false;
    bool gameOver = false;
    bool won = false;  // the goal was touched: no fail stop may follow
    engine::Animator* animatorPlayer = nullptr;
    std::string LastAnimation;
    float delayAnimationUp = 0;
    float delayAnimationDown = 0;
    bool bHitCube = false;
    float maxDirectionRayCastUp = 0;
    float maxDirectionRayCastDown = 0;
    float xForward = 0, yForward = 0, zForward = 0;
    float xforwardCube = 0;
    float xDown = 0, yDown = 0, zDown = 0;
    engine::RigidBody* rigidbody = nullptr;
    std::uint32_t layer = 1u << 7;
    engine::CameraMath::Ray rayForwardPlayer;
    engine::CameraMath::Ray rayDownPlayer;
    engine::RaycastHit hitCube;
    std::optional<std::string> currentAnimation;
};
