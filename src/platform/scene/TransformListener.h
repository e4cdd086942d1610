#pragma once

namespace engine {

// Implemented by components that mirror their object's placement elsewhere
// (a physics body, an interface rectangle).
class TransformListener {
public:
    virtual ~TransformListener() = default;
    virtual void OnTransformChanged() = 0;
};

}  // namespace engine
