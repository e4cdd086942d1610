/*
 * Runs sound output in one of three ways: mixed by OpenAL on a device, rendered on request through
 * a loopback device, or quiet, where voices only keep clocks. The system, its voices, clips and
 * mixers point at each other, and these links are undone when either side goes. advance turns game
 * time into frames for the loopback and quiet ways, and refills streams when there is a mix. A
 * system may start quiet and move onto a mix later, its sounding voices carrying on from their
 * clocks.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioVoice.h"
#include "platform/audio/WavFile.h"
#include "platform/base/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>

namespace engine {
namespace {

// AL calls go to the current context, so two open systems would talk over each other.
AudioSystem* g_openSystem = nullptr;

ALCdevice* asDevice(void* p) { return static_cast<ALCdevice*>(p); }
ALCcontext* asContext(void* p) { return static_cast<ALCcontext*>(p); }

template <class T>
void eraseValue(std::vector<T>& v, const T& value) {
    v.erase(std::remove(v.begin(), v.end(), value), v.end());
}

// Frames rendered per call: bounds the scratch buffer when a long step is not captured.
constexpr std::int64_t kRenderChunk = 4096;

}  // namespace

struct AudioSystem::Aside {
    struct Opened {
        ALCdevice* device = nullptr;
        ALCcontext* context = nullptr;
        // A context lives on its device, so it goes first.
        void close() {
            if (context) alcDestroyContext(context);
            if (device) alcCloseDevice(device);
        }
    };
    // A future gives its result only once, so aside_ is dropped right after each get().
    std::future<Opened> opening;
};

AudioSystem::AudioSystem() = default;

// Closing comes first, while the voices are still listed and can give back their sources. Voices,
// mixers and clips may outlive the system, so each then loses its pointer to it.
AudioSystem::~AudioSystem() {
    close();
    for (AudioVoice* voice : voices_) voice->onSystemGone();
    for (AudioMixer* mixer : mixers_) eraseValue(mixer->listeners_, this);
    for (const AudioClip* clip : clips_)
        std::erase_if(clip->uploads_, [this](const AudioClip::Upload& u) { return u.system == this; });
}

bool AudioSystem::open(Mode mode) {
    close();
    mode_ = mode;
    if (mode == Mode::Quiet)
        quiet_ = true;
    else if (!openMix(mode))
        return false;
    // Game time starts again at zero, with the summation's correction and the frame count; the
    // three belong together and must be reset together.
    requestedSeconds_ = 0.0;
    requestedCompensation_ = 0.0;
    renderedFrames_ = 0;
    // Voices stay registered while the system is closed, so those made before this call are served
    // now.
    for (AudioVoice* voice : voices_) voice->acquireSource();
    return true;
}

bool AudioSystem::openMix(Mode mode) {
    if (g_openSystem) {
        Log::Error("audio: another audio system is already open; running silent");
        return false;
    }
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    if (mode == Mode::Device) {
        device = alcOpenDevice(nullptr);
        if (!device) {
            Log::Info("no audio device; running silent");
            return false;
        }
        context = alcCreateContext(device, nullptr);
    } else {
        // The loopback functions are an OpenAL extension, so they are looked up at run time.
        auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
            alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        auto formatSupported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
            alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
        renderSamples_ = alcGetProcAddress(nullptr, "alcRenderSamplesSOFT");
        if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") || !openLoopback || !formatSupported ||
            !renderSamples_) {
            Log::Error("audio: OpenAL has no loopback device; running silent");
            return false;
        }
        device = openLoopback(nullptr);
        if (!device || !formatSupported(device, kSampleRate, ALC_STEREO_SOFT, ALC_SHORT_SOFT)) {
            if (device) alcCloseDevice(device);
            Log::Error("audio: the loopback device cannot render 44100 Hz 16-bit stereo; running silent");
            return false;
        }
        // Pairs of key and value, ended by 0. They must match the format asked about above, as
        // render sizes its buffers for 16-bit stereo.
        const ALCint attributes[] = {ALC_FREQUENCY,       kSampleRate,    ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,     ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                                     0};
        context = alcCreateContext(device, attributes);
    }
    return useMix(device, context);
}

bool AudioSystem::useMix(void* device, void* context) {
    // Takes over both handles: on failure they are released here, so callers must not close them
    // again.
    if (!context || !alcMakeContextCurrent(asContext(context))) {
        if (context) alcDestroyContext(asContext(context));
        alcCloseDevice(asDevice(device));
        Log::Error("audio: cannot create an OpenAL context; running silent");
        return false;
    }
    device_ = device;
    context_ = context;
    g_openSystem = this;
    // Turns off attenuation by distance, so a source's place does not change its level.
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, 1.0f);
    return true;
}

// Runs quiet while a thread opens the device, so the caller need not wait for it. takeOpenedDevice
// has to be called from time to time to move onto the device once it is ready. The thread's
// function captures nothing and so shares no state with the system.
void AudioSystem::openDeviceAside() {
    close();
    mode_ = Mode::Device;
    quiet_ = true;
    requestedSeconds_ = 0.0;
    requestedCompensation_ = 0.0;
    renderedFrames_ = 0;
    aside_ = std::make_unique<Aside>();
    // OpenAL Soft opens devices from any thread; the context is made current only when taken.
    aside_->opening = std::async(std::launch::async, [] {
        Aside::Opened o;
        o.device = alcOpenDevice(nullptr);
        if (o.device) o.context = alcCreateContext(o.device, nullptr);
        return o;
    });
}

bool AudioSystem::takeOpenedDevice() {
    // A wait of zero seconds only asks whether the thread has finished, so this can be called
    // every frame.
    if (!aside_ || aside_->opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    Aside::Opened o = aside_->opening.get();
    aside_.reset();
    if (!quiet_) {  // a test's capture moved the system onto the loopback mix meanwhile
        o.close();
        return false;
    }
    // The system stays quiet here, and its voices' clocks keep running.
    if (!o.device) {
        Log::Info("no audio device; running silent");
        return false;
    }
    if (g_openSystem) {
        o.close();
        Log::Error("audio: another audio system is already open; running silent");
        return false;
    }
    // The context may be null; useMix then closes the device and the system stays quiet.
    return moveOntoMix(Mode::Device, o.device, o.context);
}

void AudioSystem::dropDeviceAside() {
    if (!aside_) return;
    Aside::Opened o = aside_->opening.get();  // waits for the thread
    aside_.reset();
    o.close();
}

// The voices that sound carry on from the frame their clocks are at; the time already
// advanced stays, so the capture starts at the current moment.
bool AudioSystem::moveOntoMix(Mode mode, void* device, void* context) {
    struct Sounding {
        AudioVoice* voice;
        std::int64_t frame;
    };
    // Noted before the clocks are stopped below, since the voices need these frames to carry on.
    std::vector<Sounding> sounding;
    for (AudioVoice* voice : voices_)
        if (voice->clock_.playing()) sounding.push_back({voice, voice->clock_.frame()});
    // A device given here was opened aside; without one, openMix opens its own. No voice or clock
    // has been touched yet, so on failure they go on quietly.
    if (!(device ? useMix(device, context) : openMix(mode))) return false;
    quiet_ = false;
    mode_ = mode;
    for (AudioVoice* voice : voices_) {
        voice->clock_.stop();
        voice->acquireSource();
    }
    for (const Sounding& s : sounding) s.voice->playFrom(s.frame);
    return true;
}

void AudioSystem::setCapture(bool on) {
    // Only a quiet system is moved. If a device is still being opened aside, takeOpenedDevice
    // later finds quiet_ false and closes it.
    if (on && quiet_ && !moveOntoMix(Mode::Loopback)) Log::Error("audio: capture asked for, but there is no mix to capture");
    capture_ = on;
}

void AudioSystem::close() {
    dropDeviceAside();
    // A quiet system holds no AL objects, so stopping the clocks is all there is to do.
    if (quiet_) {
        for (AudioVoice* voice : voices_) voice->clock_.stop();
        quiet_ = false;
        return;
    }
    if (!isMixing()) return;
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // uses, and both go while the context is current. The upload entries stay with buffer 0, so
    // bufferOf fills them again after a reopening.
    for (AudioVoice* voice : voices_) voice->releaseSource();
    for (const AudioClip* clip : clips_) {
        for (AudioClip::Upload& u : clip->uploads_) {
            if (u.system == this && u.buffer) {
                alDeleteBuffers(1, &u.buffer);
                u.buffer = 0;
            }
        }
    }
    // A context must not be current when it is destroyed, and it must be gone before its device is
    // closed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(asContext(context_));
    alcCloseDevice(asDevice(device_));
    context_ = nullptr;
    device_ = nullptr;
    renderSamples_ = nullptr;
    if (g_openSystem == this) g_openSystem = nullptr;
}

void AudioSystem::advance(double seconds) {
    if (isMixing() && !isLoopback()) pumpStreams();  // the device mixes on its own time
    // Written as a negated comparison so that NaN is turned away as well; NaN or infinity would
    // spoil the running total for good.
    if (!(isLoopback() || quiet_) || !(seconds > 0.0) || !std::isfinite(seconds)) return;
    // Kahan summation: the total stays exact to the last bit over hours of small steps.
    double y = seconds - requestedCompensation_;
    double t = requestedSeconds_ + y;
    requestedCompensation_ = (t - requestedSeconds_) - y;
    requestedSeconds_ = t;
    // Rounds the total and not each step, so fractions are never lost. Steps of 1/144 s are 306.25
    // frames: four of them reach frame 1225, where rounding each would reach only 1224.
    const auto target = static_cast<std::int64_t>(std::llround(requestedSeconds_ * kSampleRate));
    // A step too short for a whole frame yields nothing now, but its time is already in the total.
    if (target <= renderedFrames_) return;
    if (quiet_) {
        const std::int64_t frames = target - renderedFrames_;
        for (AudioVoice* voice : voices_)
            voice->clock_.advance(frames, voice->clip_, voice->pitch_, voice->loop_, kSampleRate);
        renderedFrames_ = target;
    } else {
        // render counts the frames itself, so renderedFrames_ is not set here.
        render(target - renderedFrames_);
    }
}

void AudioSystem::pumpStreams() {
    for (AudioVoice* voice : voices_) voice->pump();
}

void AudioSystem::render(std::int64_t frames) {
    auto renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(renderSamples_);
    while (frames > 0) {
        const std::int64_t n = std::min(frames, kRenderChunk);
        pumpStreams();  // a chunk is shorter than a stream's pieces
        std::int16_t* out;
        if (capture_) {
            // Resizing may move the samples, so the write position is taken anew for each chunk.
            size_t at = captured_.size();
            captured_.resize(at + static_cast<size_t>(n) * kChannels);
            out = captured_.data() + at;
        } else {
            // Rendered even though nobody keeps the result, since the loopback mix moves on only
            // when it is asked for samples.
            scratch_.resize(static_cast<size_t>(n) * kChannels);
            out = scratch_.data();
        }
        renderSamples(asDevice(device_), out, static_cast<ALCsizei>(n));
        renderedFrames_ += n;
        frames -= n;
    }
}

bool AudioSystem::writeWav(const std::string& path) const {
    return WavFile::Write(path, captured_, kChannels, kSampleRate);
}

double AudioSystem::Rms(const std::vector<std::int16_t>& samples, double fromSecond, double toSecond) {
    const auto total = static_cast<std::int64_t>(samples.size() / kChannels);
    // Both ends are held inside the samples, and the end never lies before the start, so a
    // reversed or outlying range is empty and gives 0.
    const std::int64_t from = std::clamp<std::int64_t>(std::llround(fromSecond * kSampleRate), 0, total);
    const std::int64_t to = std::clamp<std::int64_t>(std::llround(toSecond * kSampleRate), from, total);
    if (to == from) return 0.0;
    double sum = 0.0;
    for (std::int64_t i = from * kChannels; i < to * kChannels; ++i) {
        // Scales to -1..1, so a steady 16384 gives an RMS of 0.5.
        const double s = samples[static_cast<size_t>(i)] / 32768.0;
        sum += s * s;
    }
    return std::sqrt(sum / static_cast<double>((to - from) * kChannels));
}

void AudioSystem::addVoice(AudioVoice& voice) {
    voices_.push_back(&voice);
    voice.acquireSource();
}

void AudioSystem::removeVoice(AudioVoice& voice) {
    // Done before the voice leaves the list, since close() reaches only listed voices.
    voice.releaseSource();
    eraseValue(voices_, &voice);
}

// Gives this system's AL buffer for the clip, uploading the samples on the first call that finds a
// mix; later calls return the same buffer. 0 means there is nothing to attach: no mix, an empty or
// streaming clip, or a failed upload.
unsigned AudioSystem::bufferOf(const AudioClip& clip) {
    auto it = std::find_if(clip.uploads_.begin(), clip.uploads_.end(),
                           [this](const AudioClip::Upload& u) { return u.system == this; });
    if (it == clip.uploads_.end()) {
        clip.uploads_.push_back({this, 0});
        clips_.push_back(&clip);
        // push_back may move the entries, so the iterator is taken again.
        it = clip.uploads_.end() - 1;
    }
    // A clip that streams is known here (to be forgotten with it) but has no buffer.
    if (it->buffer || !isMixing() || clip.empty() || clip.streams()) return it->buffer;
    // Clears an error left by earlier calls, so that it is not blamed on this clip.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const ALenum format = clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    const std::vector<std::int16_t>& samples = clip.samples();
    const auto bytes = samples.size() * sizeof(std::int16_t);
    const bool none = samples.empty();
    if (alGetError() == AL_NO_ERROR && !none)
        alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(bytes), clip.sampleRate());
    clip.releaseSamples();  // the buffer holds them now
    if (none || alGetError() != AL_NO_ERROR) {
        if (alIsBuffer(buffer)) alDeleteBuffers(1, &buffer);
        Log::Error("audio clip " + clip.name() + ": OpenAL refused its samples; it stays silent");
        // The entry keeps buffer 0, so the next call tries again.
        return 0;
    }
    it->buffer = buffer;
    return buffer;
}

// Voices let go of the clip before its buffer is deleted, as a buffer in use cannot be. The entry
// then leaves both lists, so neither close() nor the destructor follows a pointer to a clip that
// is gone.
void AudioSystem::forgetClip(const AudioClip& clip) {
    for (AudioVoice* voice : voices_)
        if (voice->clip_ == &clip) voice->detachClip();
    for (AudioClip::Upload& u : clip.uploads_)
        if (u.system == this && u.buffer && isMixing()) alDeleteBuffers(1, &u.buffer);
    std::erase_if(clip.uploads_, [this](const AudioClip::Upload& u) { return u.system == this; });
    eraseValue(clips_, &clip);
}

void AudioSystem::listenTo(AudioMixer& mixer) {
    // Registering a mixer twice would send each of its changes twice. The two lists are filled
    // together, so that either side can undo the link.
    if (std::find(mixers_.begin(), mixers_.end(), &mixer) != mixers_.end()) return;
    mixers_.push_back(&mixer);
    mixer.listeners_.push_back(this);
}

void AudioSystem::onMixerChanged(const AudioMixer& mixer) {
    // Refreshes each voice on this mixer, whatever its group, since a change to a parent alters
    // the gains below it.
    for (AudioVoice* voice : voices_)
        if (voice->mixer_ == &mixer) voice->refreshGain();
}

void AudioSystem::onMixerDestroyed(AudioMixer& mixer) {
    for (AudioVoice* voice : voices_)
        if (voice->mixer_ == &mixer) voice->detachOutput();
    eraseValue(mixers_, &mixer);
    // Shortens the list that the mixer's destructor is working through, which is why it walks a
    // copy.
    eraseValue(mixer.listeners_, this);
}

}  // namespace engine
