/*
 * Maps points between world space, a camera's local space and pixels. Both directions share
 * halfExtent(), the view's half size at a depth, so ScreenToWorldPoint() undoes
 * WorldToScreenPoint() while that size and the screen's are above zero. Rotations are normalized
 * before use, so one that has drifted from unit length does not scale the result.
 */
#include "platform/render/CameraMath.h"

namespace engine {
namespace {

float aspectOf(Vec2 screen) { return screen.y > 0 ? screen.x / screen.y : 1.0f; }

// Half the view's width and height at a depth.
Vec2 halfExtent(const CameraParams& c, float aspect, float depth) {
    float h = c.orthographic ? c.orthoSize : depth * std::tan(c.fovY * kDeg2Rad * 0.5f);
    return {h * aspect, h};
}

}  // namespace

Mat4 CameraMath::ViewMatrix(const CameraParams& c) {
    Mat4 cameraToWorld = Mat4::translation(c.position) * Mat4::rotation(c.rotation.normalized());
    // The mirror comes after the inverse: a point 10 in front has local z 10 and eye z -10.
    return Mat4::scaling({1, 1, -1}) * cameraToWorld.inverse();
}

Mat4 CameraMath::ProjectionMatrix(const CameraParams& c, float aspect) {
    if (c.orthographic) {
        float h = c.orthoSize, w = h * aspect;
        return Mat4::ortho(-w, w, -h, h, c.nearClip, c.farClip);
    }
    return Mat4::perspective(c.fovY, aspect, c.nearClip, c.farClip);
}

Vec3 CameraMath::WorldToScreenPoint(const CameraParams& c, Vec2 screen, Vec3 world) {
    Vec3 local = c.rotation.normalized().inverse() * (world - c.position);
    Vec2 half = halfExtent(c, aspectOf(screen), local.z);
    // At depth 0 a perspective view has no extent; the point then lands mid-screen instead of
    // dividing by zero.
    float nx = half.x != 0 ? local.x / half.x : 0;  // -1 .. 1 across the view
    float ny = half.y != 0 ? local.y / half.y : 0;
    return {(nx + 1) * 0.5f * screen.x, (ny + 1) * 0.5f * screen.y, local.z};
}

Vec3 CameraMath::ScreenToWorldPoint(const CameraParams& c, Vec2 screen, Vec3 p) {
    Vec2 half = halfExtent(c, aspectOf(screen), p.z);
    float nx = screen.x > 0 ? p.x / screen.x * 2 - 1 : 0;
    float ny = screen.y > 0 ? p.y / screen.y * 2 - 1 : 0;
    return c.position + c.rotation.normalized() * Vec3{nx * half.x, ny * half.y, p.z};
}

CameraMath::Ray CameraMath::ScreenPointToRay(const CameraParams& c, Vec2 screen, Vec2 pixel) {
    Vec3 origin = ScreenToWorldPoint(c, screen, {pixel.x, pixel.y, c.nearClip});
    // Orthographic rays are parallel; perspective ones fan out from the camera position, which
    // takes a near clip above 0 to give a direction.
    Vec3 direction = c.orthographic ? c.rotation.normalized() * Vec3{0, 0, 1} : (origin - c.position).normalized();
    return {origin, direction};
}

}  // namespace engine
