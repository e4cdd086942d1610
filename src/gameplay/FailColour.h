#pragma once
// The failed penguin's look: every mesh of it, whatever its model is made of, turns blue,
// each part keeping its own lightness (the belly stays paler than the back) and its
// lighting, so the penguin still reads as a shaded figure rather than a flat shape.
namespace engine {
class Object;
}

void PaintFailColour(engine::Object& penguin);
