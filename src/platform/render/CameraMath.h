#pragma once
// A camera's matrices and its conversions between world and screen, pure maths (no GL),
// so headless runs convert touches too. Conventions: the camera looks along its local +z
// with local +x to the right and +y up on screen; screen points are pixels from the
// bottom-left corner, y up; a screen point's depth is the distance in front of the camera
// along its forward axis.
#include "platform/base/Math.h"

namespace engine {

struct CameraParams {
    bool orthographic = true;
    float orthoSize = 5;  // half the view's height in world units
    float fovY = 60;      // degrees, perspective only
    float nearClip = 0.3f, farClip = 1000;
    Vec3 position;
    Quat rotation;
};

class CameraMath {
public:
    struct Ray {
        Vec3 origin;
        Vec3 direction;  // unit length
    };

    // World to eye space as GL expects it (looking along -z), so the mirror between this
    // game's left-handed view and GL's is in here.
    static Mat4 ViewMatrix(const CameraParams& camera);
    static Mat4 ProjectionMatrix(const CameraParams& camera, float aspect);
    // (x px, y px, depth); `screen` is the viewport's size in pixels.
    static Vec3 WorldToScreenPoint(const CameraParams& camera, Vec2 screen, Vec3 world);
    // The inverse: the world point at a pixel and a depth.
    static Vec3 ScreenToWorldPoint(const CameraParams& camera, Vec2 screen, Vec3 point);
    // From the near plane through the pixel, away from the camera.
    static Ray ScreenPointToRay(const CameraParams& camera, Vec2 screen, Vec2 pixel);
};

}  // namespace engine
