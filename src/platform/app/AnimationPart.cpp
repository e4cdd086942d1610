#include "platform/app/EngineParts.h"

namespace engine {

struct AnimationPart::State {};
AnimationPart::~AnimationPart() = default;
void AnimationPart::advance(float, float) {}

}  // namespace engine
