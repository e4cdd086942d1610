#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TypeIndex.h"

namespace engine {

void Camera::Describe(Fields<Camera>& f) {
    f.field("orthographic", &Camera::orthographic_)
     .field("orthographicSize", &Camera::orthographicSize_)
     .field("minimumWidth", &Camera::minimumWidth_)
     .field("fieldOfView", &Camera::fieldOfView_)
     .field("nearClipPlane", &Camera::near_)
     .field("farClipPlane", &Camera::far_)
     .field("backgroundColor", &Camera::background_)
     .field("depth", &Camera::depth_)
     .field("obliqueShear", &Camera::obliqueShear_)
     .field("obliqueFocus", &Camera::obliqueFocus_);
}

Camera* Camera::main() {
    if (!SceneManager::hasCurrent()) return nullptr;
    // Asked several times a frame.
    static TypeIndex<Camera> s_cameras;
    Camera* tagged = nullptr;
    Camera* lowest = nullptr;
    s_cameras.forEach([&](Camera* c) {
        // Once a tagged camera is found the rest are passed over, whatever their depth. Among
        // untagged ones the strict < below keeps the earlier of two equal depths.
        if (tagged || !c->enabled() || !c->alive()) return;
        if (c->object().CompareTag("MainCamera")) tagged = c;
        else if (!lowest || c->depth_ < lowest->depth_) lowest = c;
    });
    return tagged ? tagged : lowest;
}

float Camera::aspect() const { return screenOf().screen.y > 0 ? screenOf().screen.x / screenOf().screen.y : 1.0f; }

float Camera::viewSize() const {
    float size = orthographicSize_;
    // With minimumWidth 20 on a 720x1280 screen the aspect is 0.5625, so half the height becomes
    // 10 / 0.5625 = 17.8 instead of 5.
    if (orthographic_ && minimumWidth_ > 0) size = std::max(size, minimumWidth_ * 0.5f / aspect());
    return size;
}

CameraParams Camera::params() const {
    CameraParams p;
    p.orthographic = orthographic_;
    p.orthoSize = viewSize();
    p.fovY = fieldOfView_;
    p.nearClip = near_;
    p.farClip = far_;
    p.position = transform().position();
    p.rotation = transform().rotation();
    return p;
}

Mat4 Camera::viewMatrix() const { return CameraMath::ViewMatrix(params()); }
Mat4 Camera::projectionMatrix() const {
    Mat4 p = CameraMath::ProjectionMatrix(params(), aspect());
    if (!orthographic_ || (obliqueShear_.x == 0 && obliqueShear_.y == 0)) return p;
    // In GL's eye space the depth in front is -z: x += shear.x * (depth - focus).
    Mat4 shear;
    // Shear 0.1, focus 10, depth 8: z is -8, so x moves by 0.8 - 1 = -0.2, the same as
    // obliqueOffset() gives.
    shear.at(0, 2) = -obliqueShear_.x;
    shear.at(0, 3) = -obliqueShear_.x * obliqueFocus_;
    shear.at(1, 2) = -obliqueShear_.y;
    shear.at(1, 3) = -obliqueShear_.y * obliqueFocus_;
    return p * shear;
}

Vec3 Camera::obliqueOffset(float depth) const {
    if (!orthographic_) return {};
    Quat r = transform().rotation();
    float away = depth - obliqueFocus_;
    return r * Vec3{obliqueShear_.x * away, obliqueShear_.y * away, 0};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return CameraMath::WorldToScreenPoint(params(), screenOf().screen, world); }
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return CameraMath::ScreenToWorldPoint(params(), screenOf().screen, screen); }
CameraMath::Ray Camera::ScreenPointToRay(Vec2 pixel) const { return CameraMath::ScreenPointToRay(params(), screenOf().screen, pixel); }

}  // namespace engine
