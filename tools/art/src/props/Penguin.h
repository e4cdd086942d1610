#pragma once
#include "Rgb.h"
#include "Svg.h"

// The hero: a small round penguin, drawn the same way in every picture.
namespace art {

enum class Pose { Standing, Walking, Cheering, Looking, Sleeping, Waving };

struct PenguinLook {
    Rgb scarf;                 // the world's accent colour
    bool hasScarf = true;
    double turn = 0.0;         // 0 faces the viewer, 1 turns three-quarters to the right
    bool facingLeft = false;   // mirrors the whole drawing
    bool shadow = true;
    Rgb back = Rgb::hex(0x232a38);
    double stride = 0.0;       // walking: -1..1 which foot is ahead
};

class Penguin {
public:
    // (x, y) is the point between the feet on the ground; height in pixels.
    static void draw(Svg& svg, Pose pose, double x, double y, double height, const PenguinLook& look);

private:
    static void flipper(Svg& svg, double shoulderX, double shoulderY, double angle, bool right,
                        const std::string& paint);
    static void eyes(Svg& svg, Pose pose, double faceX, double turn);
    static void beak(Svg& svg, Pose pose, double faceX, double turn);
    static void scarf(Svg& svg, Pose pose, double faceX, const PenguinLook& look);
};

}  // namespace art
