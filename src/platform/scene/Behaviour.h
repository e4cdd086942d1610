#pragma once
// The base of the game's behaviours: a component with timed sequences and delayed calls.
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Sequence.h"
#include <string>

namespace engine {

class Behaviour : public Component {
public:
    ~Behaviour() override;
    // Runs seq at once up to its first wait; it ends when this object is destroyed or
    // deactivated, or on StopAllSequences.
    void StartSequence(Sequence seq);
    void StopAllSequences();
    // Calls the operation of this behaviour that Describe() named, after `seconds` of
    // scaled game time.
    void Invoke(const std::string& operation, float seconds);
};

}  // namespace engine
