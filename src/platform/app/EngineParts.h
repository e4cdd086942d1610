#pragma once
// The parts of EngineServices, one per back end. Each is defined in its own file.
#include <memory>
#include <string>

namespace engine {

class Engine;

struct AudioPart {
    explicit AudioPart(Engine& e);
    ~AudioPart();
    bool open();
    void close();
    void advance(double seconds);
    void frameShown();  // a device opened aside is taken once ready
    bool write(const std::string& path);
    Engine& engine;
    struct State;
    std::unique_ptr<State> state;
};

struct PhysicsPart {
    explicit PhysicsPart(Engine& e);
    ~PhysicsPart();
    bool open();
    void close();
    void step(float dt);
    Engine& engine;
    struct State;
    std::unique_ptr<State> state;
};

struct DrawPart {
    explicit DrawPart(Engine& e);
    ~DrawPart();
    bool open();
    void close();
    void pollEvents();
    void draw();
    int drawFrame();            // draws the whole frame now; the GL draw calls (0 with no device)
    // Draws what changed since the last drawn frame (0: nothing). Paced (the frame loop):
    // with no finger down, what only moves by less than a pixel a frame (a breath) waits
    // until it has moved a pixel, or a quarter of a second.
    int drawChanges(bool paced = false);
    int lastDrawCalls() const;  // of the last drawn frame
    double lastDrawnShare() const;  // of the screen's pixels the last drawn frame drew again
    int samples() const;        // a pixel of the drawn picture (1: no multisampling)
    // Whether the world's edges are smoothed by a post pass, as they are by default where the
    // picture has one sample a pixel (from the frame after the first shown one); set, it
    // holds from the next frame drawn, which is drawn whole.
    bool edgeSmoothing() const;
    void setEdgeSmoothing(bool on);
    // Steady frames: a frame drawn whole draws the world at a smaller share of the
    // screen's pixels while such frames fall behind (SteadyFrames). On in the browser, where
    // a phone's software GL at a pixel ratio of 3 cannot fill them all; off on the desktop.
    void setSteadyFrames(bool on);
    // The share of the screen's pixels the world is drawn at now (1: all of them), and the
    // steps down taken so far.
    float worldScale() const;
    int steadySteps() const;
    // The world's share fixed for every frame drawn whole (0: steady frames decide), the
    // browser test's way to a scaled frame on a machine of any speed; the next frame is
    // drawn whole.
    void fixWorldScale(float share);
    bool screenshot(const std::string& path);
    // The picture as the frames drawn so far left it, nothing drawn again (headless: the
    // kept target), so that what was drawn in parts can be held to a frame drawn whole.
    bool screenshotAsKept(const std::string& path);
    float realFrameSeconds();
    void waitForNextFrame();
    Engine& engine;
    struct State;
    std::unique_ptr<State> state;
};

struct AnimationPart {
    explicit AnimationPart(Engine& e);
    ~AnimationPart();
    void advance(float dt, float unscaledDt);
    Engine& engine;
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
