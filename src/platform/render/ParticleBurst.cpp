/*
 * Simulates particles in world space and draws them as quads or meshes. Emit fills the list,
 * through Start or on a direct call; Update moves and ages the particles and erases the finished
 * ones; Draw only reads what is left. The random numbers for a burst come from rng_, which Emit
 * seeds, so the order of draws in Emit decides what a seeded run looks like. An empty burst
 * destroys its object only when SubtreeDone finds nothing there or below still running.
 */
#include "platform/render/ParticleBurst.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TypeIndex.h"
#include <climits>

namespace engine {

void ParticleBurst::Describe(Fields<ParticleBurst>& f) {
    f.field("count", &ParticleBurst::count)
        .field("lifetime", &ParticleBurst::lifetime)
        .field("speedMin", &ParticleBurst::speedMin)
        .field("speedMax", &ParticleBurst::speedMax)
        .field("direction", &ParticleBurst::direction)
        .field("spreadDegrees", &ParticleBurst::spreadDegrees)
        .field("gravity", &ParticleBurst::gravity)
        .field("drag", &ParticleBurst::drag)
        .field("size", &ParticleBurst::size)
        .field("endSize", &ParticleBurst::endSize)
        .field("spinSpeed", &ParticleBurst::spinSpeed)
        .field("fadeFrom", &ParticleBurst::fadeFrom)
        .field("sprites", &ParticleBurst::sprites)
        .field("mesh", &ParticleBurst::mesh)
        .field("lit", &ParticleBurst::lit)
        .field("colors", &ParticleBurst::colors)
        .field("offset", &ParticleBurst::offset)
        .field("unscaledTime", &ParticleBurst::unscaledTime)
        .field("destroyWhenDone", &ParticleBurst::destroyWhenDone)
        .operation("Emit", &ParticleBurst::Emit);
}

// The top 24 bits of the product over 2^24 fit a float exactly, so the result never rounds up to
// 1. A state of 0 would stay 0 for good, which is why Emit seeds an odd number.
float ParticleBurst::nextFloat() {
    // xorshift64*: the burst's own stream, seeded from the engine's Random.
    rng_ ^= rng_ >> 12;
    rng_ ^= rng_ << 25;
    rng_ ^= rng_ >> 27;
    return static_cast<float>((rng_ * 0x2545F4914F6CDD1Dull) >> 40) / static_cast<float>(1ull << 24);
}

void ParticleBurst::Start() {
    // A burst already thrown by a direct Emit is kept, not replaced.
    if (!emitted_) Emit();
}

void ParticleBurst::Emit() {
    emitted_ = true;
    // The shift keeps different draws apart and the low bit keeps the seed off zero: 5 gives 11.
    // One engine number is taken, whatever the count.
    rng_ = (static_cast<std::uint64_t>(Random::Range(0, INT_MAX)) << 1) | 1;
    particles_.clear();
    const int n = count > 0 ? count : 0;
    particles_.reserve(static_cast<size_t>(n));
    const Quat rotation = transform().rotation();
    // Read once, so particles don't follow the object afterwards. The offset is not turned by the
    // object's rotation, while direction is.
    const Vec3 origin = transform().position() + offset;
    const Vec3 middle = direction.sqrLength() > 0 ? direction.normalized() : Vec3{0, 1, 0};
    for (int i = 0; i < n; ++i) {
        Particle p;
        // Spread evenly over the fan with a little jitter, so that no side is ever bare.
        float t = n > 1 ? (static_cast<float>(i) + range(-0.4f, 0.4f)) / static_cast<float>(n - 1) : 0.5f;
        // With 5 particles and a spread of 180, particle 2 gets t between 0.4 and 0.6, a turn of
        // -36 to 36 degrees. The clamp holds the jittered end particles inside the fan.
        float turn = Lerp(-spreadDegrees, spreadDegrees, Clamp01(t));
        Vec3 dir = rotation * (Quat::angleAxis(turn, {0, 0, 1}) * middle);
        p.position = origin;
        p.velocity = dir * range(speedMin, speedMax);
        p.spinAxis = Vec3{range(-1, 1), range(-1, 1), 1}.normalized();
        p.angle = range(0, 360);
        p.spin = range(-spinSpeed, spinSpeed);
        p.life = lifetime * range(0.75f, 1.0f);
        // Three colours and a draw of 0.5 give 1.5, so index 1. An empty list takes no number, so
        // filling it shifts the later draws.
        p.color = colors.empty() ? Color{} : colors[static_cast<size_t>(range(0, 1) * colors.size()) % colors.size()];
        p.sprite = sprites.empty() ? 0 : static_cast<int>(static_cast<size_t>(range(0, 1) * sprites.size()) % sprites.size());
        particles_.push_back(p);
    }
}

void ParticleBurst::Update() {
    if (!emitted_) return;
    const float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // The clamp makes a long step stop a particle instead of reversing it: drag 3 over 0.5 s would
    // give -0.5.
    const float keep = Clamp01(1.0f - drag * dt);
    for (Particle& p : particles_) {
        p.velocity.y -= gravity * dt;
        p.velocity *= keep;
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
        p.age += dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (particles_.empty() && destroyWhenDone && SubtreeDone(object())) Destroy(&object());
}

// A burst that is still to emit isn't finished and holds the object back. A disabled or inactive
// one doesn't, as it might never finish.
bool ParticleBurst::SubtreeDone(const Object& o) {
    for (ParticleBurst* b : o.GetComponents<ParticleBurst>())
        if (!b->finished() && b->isActiveAndEnabled()) return false;
    for (const Transform* child : o.transform().children())
        if (child->object().alive() && !SubtreeDone(child->object())) return false;
    return true;
}

float ParticleBurst::sizeOf(const Particle& p) const {
    return Lerp(size, endSize, p.life > 0 ? Clamp01(p.age / p.life) : 1.0f);
}

Color ParticleBurst::colorOf(const Particle& p) const {
    Color c = p.color;
    float t = p.life > 0 ? Clamp01(p.age / p.life) : 1.0f;
    // With fadeFrom 0.5, t 0.75 leaves half the alpha. t never passes 1, so a fadeFrom of 1 or
    // more means no fade.
    if (t > fadeFrom) c.a *= fadeFrom < 1 ? Clamp01(1.0f - (t - fadeFrom) / (1.0f - fadeFrom)) : 0.0f;
    return c;
}

void ParticleBurst::Draw(Renderer& renderer, Quat cameraRotation) const {
    const Vec3 right = cameraRotation * Vec3{1, 0, 0};
    const Vec3 up = cameraRotation * Vec3{0, 1, 0};
    for (const Particle& p : particles_) {
        const Color color = colorOf(p);
        const float s = sizeOf(p);
        if (color.a <= 0 || s <= 0) continue;
        if (mesh) {
            Material m;
            m.color = color;
            m.lit = lit;
            renderer.drawMesh(*mesh, m, Mat4::trs(p.position, Quat::angleAxis(p.angle, p.spinAxis), {s, s, s}));
            continue;
        }
        const float a = p.angle * kDeg2Rad, h = s * 0.5f;
        // The camera's axes turned by the angle, at half the size: at 90 degrees r points along up
        // and u against right.
        const Vec3 r = (right * std::cos(a) + up * std::sin(a)) * h;
        const Vec3 u = (up * std::cos(a) - right * std::sin(a)) * h;
        const Vec3 corners[4] = {p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u};
        const Texture* tex = sprites.empty() ? nullptr : sprites[static_cast<size_t>(p.sprite)];
        if (!sprites.empty() && !tex) continue;  // its file is missing (reported when loaded)
        renderer.drawQuad(corners, tex, color);
    }
}

void ParticleBurst::DrawAll(Renderer& renderer, Quat cameraRotation) {
    if (!SceneManager::hasCurrent()) return;
    static TypeIndex<ParticleBurst> s_bursts;  // asked twice a drawn frame
    for (ParticleBurst* b : s_bursts.find())
        if (b->enabled()) b->Draw(renderer, cameraRotation);
}

}  // namespace engine
