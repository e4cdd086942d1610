#pragma once
// Friction and restitution per collider: Bullet keeps them per object, so a compound's
// children would all share one. Bullet calls this (process-wide) for every new contact
// point of objects flagged CF_CUSTOM_MATERIAL_CALLBACK; it mixes the two colliders'
// values as the mean, the usual game-engine rule.
class btManifoldPoint;
struct btCollisionObjectWrapper;

namespace engine {

class ContactMaterial {
public:
    static bool mix(btManifoldPoint& point, const btCollisionObjectWrapper* a, int partA, int indexA,
                    const btCollisionObjectWrapper* b, int partB, int indexB);
    static void install();
};

}  // namespace engine
