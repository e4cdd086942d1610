#pragma once
// The engine's audio: an OpenAL Soft context on the default device, or on a loopback
// device that renders the mix only when asked, in step with game time (tests and
// --audio-out), or quiet: no mix at all, each voice's clock kept by the system itself so
// that playing, stopping, looping and positions read as on the loopback mix (headless runs
// nobody listens to). Turning capture on moves a quiet system onto the loopback mix.
// Without a device the system runs silent and every call is a no-op. Only one mixing
// system may be open at a time: AL calls go to the one current context.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
class AudioMixer;
class AudioVoice;

class AudioSystem {
public:
    enum class Mode { Device, Loopback, Quiet };
    // The loopback mix format.
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // True when a context is running, or quiet. A machine without a device gives false
    // after one information line; the system then stays usable and silent.
    bool open(Mode mode);
    // The default device without waiting for it: a sound server can take tens of
    // milliseconds to answer, which a window's first picture need not wait for. The
    // device opens on a thread of its own; until takeOpenedDevice() finds it open, the
    // system keeps time quietly. Without a device it stays quiet.
    void openDeviceAside();
    // Once the device opened aside is ready: onto its mix, each sounding voice carrying on
    // where its clock is. Never waits; false while there is nothing (more) to take.
    bool takeOpenedDevice();
    bool openingAside() const { return aside_ != nullptr; }  // no answer taken yet
    // Frees every AL source and buffer; voices and clips keep their settings and
    // get new ones on the next open.
    void close();
    bool isOpen() const { return context_ != nullptr || quiet_; }
    bool isLoopback() const { return context_ != nullptr && mode_ == Mode::Loopback; }
    bool isQuiet() const { return quiet_; }
    bool isMixing() const { return context_ != nullptr; }  // an AL context: device or loopback

    // Loopback: renders `seconds` of the mix; quiet: moves every voice's clock as far.
    // Fractions of a frame carry over, so any number of equal steps adds up to the exact
    // total. Device: nothing.
    void advance(double seconds);
    std::int64_t renderedFrames() const { return renderedFrames_; }

    // Rendered samples (interleaved stereo) are kept while capture is on. A quiet system
    // goes onto the loopback mix first, its voices carrying on where their clocks are.
    void setCapture(bool on);
    bool capturing() const { return capture_; }
    const std::vector<std::int16_t>& captured() const { return captured_; }
    void clearCapture() { captured_.clear(); }
    bool writeWav(const std::string& path) const;

    // Root mean square, 0..1 of full scale, of interleaved stereo samples at kSampleRate
    // between two times; 0 for an empty window.
    static double Rms(const std::vector<std::int16_t>& samples, double fromSecond, double toSecond);

private:
    friend class AudioClip;
    friend class AudioMixer;
    friend class AudioVoice;

    void addVoice(AudioVoice& voice);
    void removeVoice(AudioVoice& voice);
    // The clip's AL buffer in this system, made on first use; 0 when closed or empty.
    unsigned bufferOf(const AudioClip& clip);
    void forgetClip(const AudioClip& clip);
    void listenTo(AudioMixer& mixer);
    void onMixerChanged(const AudioMixer& mixer);
    void onMixerDestroyed(AudioMixer& mixer);
    void render(std::int64_t frames);
    void pumpStreams();
    bool openMix(Mode mode);
    bool useMix(void* device, void* context);
    // From quiet onto a mix, opened here (Loopback) or given (a device opened aside).
    bool moveOntoMix(Mode mode, void* device = nullptr, void* context = nullptr);
    void dropDeviceAside();

    Mode mode_ = Mode::Device;
    void* device_ = nullptr;   // ALCdevice
    void* context_ = nullptr;  // ALCcontext
    void* renderSamples_ = nullptr;  // alcRenderSamplesSOFT
    bool quiet_ = false;
    struct Aside;
    std::unique_ptr<Aside> aside_;  // a device being opened on its own thread
    std::vector<AudioVoice*> voices_;
    std::vector<const AudioClip*> clips_;  // those holding a buffer of this system
    std::vector<AudioMixer*> mixers_;      // those this system listens to
    // Loopback time: requested seconds as a compensated sum, so rounding never drifts.
    double requestedSeconds_ = 0.0;
    double requestedCompensation_ = 0.0;
    std::int64_t renderedFrames_ = 0;
    bool capture_ = false;
    std::vector<std::int16_t> captured_;
    std::vector<std::int16_t> scratch_;
};

}  // namespace engine
