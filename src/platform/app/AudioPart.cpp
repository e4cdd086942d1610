#include "platform/app/EngineParts.h"

namespace engine {

struct AudioPart::State {};
AudioPart::AudioPart(Engine& e) : engine(e) {}
AudioPart::~AudioPart() = default;
bool AudioPart::open() { return true; }
void AudioPart::close() {}
void AudioPart::advance(double) {}
bool AudioPart::write(const std::string&) { return false; }

}  // namespace engine
