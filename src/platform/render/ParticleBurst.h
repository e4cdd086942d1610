#pragma once
// A one-shot burst of sprites or small meshes: on its first frame it throws `count`
// particles out of its object's position in a fan of the object's x-y plane; they fly,
// fall with gravity, spin, shrink and fade over about `lifetime` seconds. When the last one
// is gone and every other burst on the object and below it is done, the object destroys
// itself: an effect of several bursts puts them on child objects (one per object, since
// scene data gives an object one component of a type) and goes as a whole.
// Each burst draws one number from the engine's Random and runs its own generator from it,
// so a seeded run repeats and a burst never shifts the random draws of anything else.
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include <cstdint>
#include <vector>

namespace engine {

class Mesh;
class Renderer;
class Texture;

class ParticleBurst : public Component {
public:
    static void Describe(Fields<ParticleBurst>& f);

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 spinAxis;    // meshes turn about it; sprites turn in the view plane
        float angle = 0;  // degrees
        float spin = 0;   // degrees per second
        float age = 0;
        float life = 1;
        Color color;
        int sprite = 0;   // index into sprites
    };

    // Throws out a new set of particles now (Start does it once by itself).
    void Emit();
    // Emitted and every particle's life is over.
    bool finished() const { return emitted_ && particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    // A particle's size and colour (alpha faded) at its age.
    float sizeOf(const Particle& p) const;
    Color colorOf(const Particle& p) const;

    // Sprites as quads facing a camera with the given rotation, meshes as they are. For
    // the world pass, after the opaque meshes.
    void Draw(Renderer& renderer, Quat cameraRotation) const;
    // Every active burst of the current scene.
    static void DrawAll(Renderer& renderer, Quat cameraRotation);

    int count = 24;
    float lifetime = 1.5f;        // the longest life; each particle lives 75 to 100 % of it
    float speedMin = 1.5f, speedMax = 3.5f;
    Vec3 direction{0, 1, 0};      // the fan's middle, in the object's frame
    float spreadDegrees = 180;    // half the fan's opening
    float gravity = 0;            // units per second squared along world -y
    float drag = 0;               // share of the speed lost per second
    float size = 0.3f, endSize = 0.3f;
    float spinSpeed = 0;          // the largest turn, degrees per second, either way
    float fadeFrom = 0.5f;        // share of a life after which it fades out
    std::vector<Texture*> sprites;  // each particle takes one; none: plain quads
    Mesh* mesh = nullptr;         // when set, particles are this mesh instead of sprites
    bool lit = true;              // meshes only
    std::vector<Color> colors;    // each particle takes one; none: white
    Vec3 offset{};                // where the particles start, from the object, in world units
    bool unscaledTime = false;    // real time: goes on while the game's time is stopped
    bool destroyWhenDone = true;

protected:
    void Start() override;
    void Update() override;

private:
    static bool SubtreeDone(const Object& o);
    float nextFloat();  // [0, 1)
    float range(float lo, float hi) { return lo + (hi - lo) * nextFloat(); }

    std::vector<Particle> particles_;
    std::uint64_t rng_ = 1;
    bool emitted_ = false;
};

}  // namespace engine
