#pragma once

namespace engine {
// Registers the engine's own components (cameras, renderers, bodies, colliders, interface
// parts, audio sources, animators) under the names the scene files use.
void RegisterEngineTypes();
}
