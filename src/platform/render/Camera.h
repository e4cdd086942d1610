#pragma once
// The scene's eye: a Camera on an object looks along the object's +z. Its conversions
// between world and screen work with no GL (headless runs convert touches too), over the
// screen size that the drawing part keeps up to date: the window's drawable, or the
// configured size when nothing is drawn.
#include "platform/base/Context.h"
#include "platform/render/CameraMath.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace engine {

class Camera : public Component {
public:
    static void Describe(Fields<Camera>& f);

    // The active, enabled camera tagged "MainCamera"; else the first active, enabled camera
    // of the lowest depth; else none.
    static Camera* main();
    // Pixels of the screen drawn on (1280x720 until told otherwise).
    static Vec2 screenSize() { return screenOf().screen; }
    static void SetScreenSize(Vec2 pixels) { screenOf().screen = pixels; }

    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool on) { orthographic_ = on; }
    // Half the view's height in world units, as set; see viewSize().
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float s) { orthographicSize_ = s; }
    // Orthographic only: the least width in world units the view keeps; on a screen too
    // narrow for it the view grows taller instead of cutting the sides off. 0: none.
    float minimumWidth() const { return minimumWidth_; }
    void setMinimumWidth(float w) { minimumWidth_ = w; }
    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void setFieldOfView(float deg) { fieldOfView_ = deg; }
    float nearClipPlane() const { return near_; }
    float farClipPlane() const { return far_; }
    void setClipPlanes(float nearClip, float farClip) { near_ = nearClip; far_ = farClip; }
    Color backgroundColor() const { return background_; }
    void setBackgroundColor(Color c) { background_ = c; }
    // Among cameras without the main tag, the lowest depth is the main one.
    float depth() const { return depth_; }
    void setDepth(float d) { depth_ = d; }
    // Drawing only, orthographic only: things nearer than the focus depth are drawn moved
    // by -shear per unit nearer (farther ones the other way), so the tops and sides of
    // solid shapes show a little. At the focus depth drawing and the conversions agree
    // exactly; the conversions themselves stay a plain orthographic view.
    Vec2 obliqueShear() const { return obliqueShear_; }
    void setObliqueShear(Vec2 s) { obliqueShear_ = s; }
    float obliqueFocus() const { return obliqueFocus_; }
    void setObliqueFocus(float d) { obliqueFocus_ = d; }
    // How far from its converted place a point at this depth is drawn (world units).
    Vec3 obliqueOffset(float depth) const;

    // Half the view's height actually shown on the current screen (minimumWidth applied).
    float viewSize() const;
    float aspect() const;
    // Placement from the object's world transform (its scale plays no part).
    CameraParams params() const;
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;

    // (x px, y px from the bottom left, depth in front of the camera).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // The world point at pixel (x, y) and depth z in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    CameraMath::Ray ScreenPointToRay(Vec2 pixel) const;
    CameraMath::Ray ScreenPointToRay(Vec3 pixel) const { return ScreenPointToRay(Vec2{pixel.x, pixel.y}); }

private:
    // The bound context's: each simulation has its own screen.
    struct Screen {
        Vec2 screen{1280, 720};
    };
    static Screen& screenOf() { return engine::Context::current().slot<Screen>(); }
    bool orthographic_ = true;
    float orthographicSize_ = 5;
    float minimumWidth_ = 0;
    float fieldOfView_ = 60;
    float near_ = 0.3f, far_ = 1000;
    Color background_{0.19f, 0.3f, 0.47f, 1};
    float depth_ = 0;
    Vec2 obliqueShear_{};
    float obliqueFocus_ = 10;
};

}  // namespace engine
