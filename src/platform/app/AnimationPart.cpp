#include "platform/app/EngineParts.h"

namespace engine {

struct AnimationPart::State {};
AnimationPart::AnimationPart(Engine& e) : engine(e) {}
AnimationPart::~AnimationPart() = default;
void AnimationPart::advance(float, float) {}

}  // namespace engine
