/*
 * Plays sounds along two paths behind one voice interface. Clips become mixer chunks that run on
 * channels grouped by bus, while streamed sounds are mixed by a hook on the music stream; the size
 * of a voice id tells which path owns it. A channel voice's id also encodes its channel, so it is
 * found without a search, and an id whose channel has since been given to another voice is
 * rejected. The device is opened before the object exists, because the constructor reads the
 * format that loading and start offsets then depend on.
 */
#include "engine/audio/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Decibel.h"
#include "engine/audio/Pcm16.h"
#include "engine/audio/WavFile.h"

namespace engine {
namespace {

// Mixer channels per bus: master-only, then buses 1 and 2. Bus 2 is the busiest (short
// effects that overlap), bus 1 rarely holds more than a track or two.
constexpr std::array<int, AudioBackend::kBusCount> kBusChannels = {4, 8, 24};

// Sums the group sizes before this bus: 0, 4 and 12 for buses 0 to 2. Passing kBusCount gives the
// total, 36.
int first_channel(int bus) {
    int first = 0;
    for (int b = 0; b < bus; ++b) first += kBusChannels[b];
    return first;
}

int channel_count() { return first_channel(AudioBackend::kBusCount); }

bool open_device() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        // Undoes the init above, so that a failed attempt leaves no extra subsystem reference
        // behind when open tries again.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::open(Log& log) {
    bool dummy = false;
    if (!open_device()) {
        log.line(std::string("audio: no sound device (") + SDL_GetError() + "), using the dummy driver");
        // Override priority makes the hint win over a driver already chosen through the
        // environment. It must be set before the second open_device, which is when SDL picks its
        // driver.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!open_device()) {
            log.line(std::string("audio: the dummy driver failed too (") + SDL_GetError() + "), sound is off");
            return nullptr;
        }
        dummy = true;
    }
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<SdlMixerAudio>(new SdlMixerAudio(log, dummy));
}

SdlMixerAudio::SdlMixerAudio(Log& log, bool dummy) : m_log(log), m_dummy(dummy) {
    Uint16 format = AUDIO_S16SYS;
    int channels = 2;
    // Loading, offsets and streaming follow the format the mixer reports, not the one requested.
    // If the query fails, the members keep their defaults: 44100 Hz, stereo, 16 bits, so 2 * 2 = 4
    // bytes a frame.
    if (Mix_QuerySpec(&m_frequency, &format, &channels) != 0) {
        m_frame_bytes = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
        m_channels = channels;
        m_s16 = format == AUDIO_S16SYS;
    }
    const int count = channel_count();
    Mix_AllocateChannels(count);
    m_channel_voice.assign(static_cast<std::size_t>(count), kNoVoice);
    for (int bus = 0; bus < kBusCount; ++bus) {
        // The last channel of a group is inclusive, hence the -1: bus 1 covers channels 4 to 11.
        Mix_GroupChannels(first_channel(bus), first_channel(bus) + kBusChannels[bus] - 1, bus);
        m_bus_db[bus] = 0.0;
        apply_bus_volume(bus);
    }
    // No channel-finished callback: it would run on the audio thread, where no Mix_*
    // call is allowed. Voices are polled with Mix_Playing instead.
    Mix_HookMusic(
        [](void* self, Uint8* stream, int bytes) {
            // Runs on the audio thread. The length arrives in bytes and the stream counts frames:
            // 4096 bytes of 16-bit stereo are 1024 frames.
            auto* audio = static_cast<SdlMixerAudio*>(self);
            if (audio->m_frame_bytes != 2 * audio->m_channels || !audio->m_s16) return;
            audio->m_stream.mix(reinterpret_cast<std::int16_t*>(stream), bytes / audio->m_frame_bytes,
                                audio->m_frequency, audio->m_channels);
        },
        this);
}

// The order matters. The hook goes first because it uses this object, then the channels halt
// before the samples they read are freed, and the device closes only after every chunk has been
// released.
SdlMixerAudio::~SdlMixerAudio() {
    Mix_HookMusic(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (auto& [id, clip] : m_clips) free_clip(clip);
    m_clips.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerAudio::register_sound(const std::string& id, const Sound& sound) {
    if (id.empty() || sound.empty()) {
        m_log.line("audio: refused to register empty sound '" + id + "'");
        return false;
    }
    // Loaded before the old clip is touched, so a failed load leaves a sound already registered
    // under this id playable.
    Clip clip = load(id, sound);
    if (!clip.chunk) return false;
    auto it = m_clips.find(id);
    if (it != m_clips.end()) {
        // Channels may still be reading the old samples, so they are halted before the memory
        // goes.
        halt_clip(it->second);
        free_clip(it->second);
    }
    // Moving the vector hands over its heap buffer unchanged, so the chunk's pointer into pcm
    // stays valid. Copying it would leave the chunk pointing at the old buffer.
    m_clips[id] = std::move(clip);
    return true;
}

SdlMixerAudio::Clip SdlMixerAudio::load(const std::string& id, const Sound& sound) const {
    Clip clip;
    // Samples already in the device's format play in place: the mixer's own loading
    // would keep a buffer sized for its conversion steps, twice what the sound needs.
    if (m_s16 && sound.sample_rate() == m_frequency) clip.pcm = pcm16_samples(sound, m_channels);
    // pcm is also empty when pcm16_samples refuses the channel pair, such as a stereo sound on a
    // six-channel device; the mixer then does the conversion.
    if (!clip.pcm.empty()) {
        clip.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.pcm.data()),
                                       static_cast<Uint32>(clip.pcm.size() * sizeof(std::int16_t)));
    } else {
        const std::vector<std::uint8_t> wav = encode_wav(sound);
        // The WAV bytes need to live only through this call: the mixer decodes them into a buffer
        // of its own, and the 1 makes it close rw.
        SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
        clip.chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    }
    if (!clip.chunk) m_log.line("audio: cannot load sound '" + id + "': " + Mix_GetError());
    return clip;
}

bool SdlMixerAudio::register_stream(const std::string& id, const Sound& sound) {
    // A device that does not take 16-bit samples gets the sound as a mixer chunk instead.
    if (!m_s16) return register_sound(id, sound);
    if (!m_stream.add(id, sound)) {
        m_log.line("audio: refused to register empty sound '" + id + "'");
        return false;
    }
    return true;
}

void SdlMixerAudio::forget_stream(const std::string& id) { m_stream.remove(id); }

bool SdlMixerAudio::has_sound(const std::string& id) const { return m_clips.count(id) > 0 || m_stream.has(id); }

// Views are cached by frame count and owned by the clip, because a channel keeps using the chunk
// after play returns. At 44100 Hz in 16-bit stereo, 0.5 s is 22050 frames, or 88200 bytes skipped.
Mix_Chunk* SdlMixerAudio::chunk_from(Clip& clip, double offset_seconds) {
    if (!std::isfinite(offset_seconds) || offset_seconds <= 0.0) return clip.chunk;
    const long long frames = std::llround(offset_seconds * m_frequency);
    auto it = clip.from_offset.find(frames);
    if (it != clip.from_offset.end()) return it->second.get();
    // An offset past the end is cut to the clip's length, which gives a view of zero bytes that
    // play turns down.
    const Uint32 skip = static_cast<Uint32>(std::min<long long>(frames * m_frame_bytes, clip.chunk->alen));
    // A view into the loaded samples; allocated = 0 so SDL_mixer never frees its buffer.
    auto view = std::make_unique<Mix_Chunk>();
    view->allocated = 0;
    view->abuf = clip.chunk->abuf + skip;
    view->alen = clip.chunk->alen - skip;
    view->volume = clip.chunk->volume;
    Mix_Chunk* raw = view.get();
    clip.from_offset.emplace(frames, std::move(view));
    return raw;
}

VoiceId SdlMixerAudio::play(const std::string& id, int bus, double offset_seconds, bool loop) {
    // A streamed sound takes precedence over a clip with the same id. The voice number is used up
    // even when the start fails, so numbers are not reused.
    if (m_stream.has(id)) {
        const VoiceId voice = m_next_stream_voice++;
        return m_stream.start(voice, id, bus, offset_seconds, loop, 1.0) ? voice : kNoVoice;
    }
    auto it = m_clips.find(id);
    if (it == m_clips.end() || bus < 0 || bus >= kBusCount) return kNoVoice;
    Mix_Chunk* chunk = chunk_from(it->second, offset_seconds);
    if (chunk->alen == 0) return kNoVoice;
    const int channel = channel_for(bus);
    // When channel_for returned a busy channel, this replaces the voice on it. A loop count of -1
    // repeats without end.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        m_log.line("audio: cannot play '" + id + "': " + Mix_GetError());
        return kNoVoice;
    }
    // Serial times channel count plus channel: with 36 channels, serial 1 on channel 5 gives 41,
    // and 41 % 36 leads back to 5. The rising serial makes later ids larger, which channel_for
    // relies on.
    const VoiceId voice = m_next_serial++ * static_cast<VoiceId>(m_channel_voice.size()) + channel;
    m_channel_voice[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

int SdlMixerAudio::channel_for(int bus) const {
    // SDL_mixer's own "oldest" works in whole milliseconds and picks the newest of a tie;
    // voice ids grow with every start, so the smallest is the oldest for certain.
    int oldest = first_channel(bus);
    for (int c = first_channel(bus); c < first_channel(bus) + kBusChannels[bus]; ++c) {
        if (!Mix_Playing(c)) return c;
        if (m_channel_voice[static_cast<std::size_t>(c)] < m_channel_voice[static_cast<std::size_t>(oldest)]) oldest = c;
    }
    return oldest;
}

int SdlMixerAudio::channel_of(VoiceId voice) const {
    if (voice < 0) return -1;
    const auto channel = static_cast<std::size_t>(voice % static_cast<VoiceId>(m_channel_voice.size()));
    // The slot holds the last voice started there, so an id replaced by a newer one no longer
    // matches and cannot stop or report on its successor.
    return m_channel_voice[channel] == voice ? static_cast<int>(channel) : -1;
}

void SdlMixerAudio::stop(VoiceId voice) {
    if (streamed(voice)) return m_stream.stop(voice);
    const int channel = channel_of(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    m_channel_voice[static_cast<std::size_t>(channel)] = kNoVoice;
}

bool SdlMixerAudio::is_playing(VoiceId voice) const {
    if (streamed(voice)) return m_stream.playing(voice);
    const int channel = channel_of(voice);
    // A clip that ends by itself leaves its id in the slot, so the mixer has to be asked as well.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlMixerAudio::glide(VoiceId voice, double gain, double seconds, bool then_stop) {
    if (streamed(voice)) return m_stream.glide(voice, gain, seconds, then_stop);
    AudioBackend::glide(voice, gain, seconds, then_stop);
}

VoiceId SdlMixerAudio::play_alongside(const std::string& id, VoiceId leader, double gain) {
    // The leader must be a streamed voice too; a channel voice is unknown to the stream.
    if (!streamed(leader) || !m_stream.has(id)) return kNoVoice;
    const VoiceId voice = m_next_stream_voice++;
    return m_stream.start_alongside(voice, id, leader, gain) ? voice : kNoVoice;
}

VoiceId SdlMixerAudio::fade_in(const std::string& id, int bus, bool loop, double seconds) {
    if (!m_stream.has(id)) return play(id, bus, 0.0, loop);
    const VoiceId voice = m_next_stream_voice++;
    // Starts at gain 0 and only then glides to 1, so no audio is heard at full level before the
    // fade begins.
    if (!m_stream.start(voice, id, bus, 0.0, loop, 0.0)) return kNoVoice;
    m_stream.glide(voice, 1.0, seconds, false);
    return voice;
}

void SdlMixerAudio::set_bus_volume_db(int bus, double db) {
    if (bus < 0 || bus >= kBusCount || std::isnan(db)) return;
    m_bus_db[bus] = db;
    if (bus == kMasterBus) {
        // The master gain is a factor in every channel's volume, so a change to it is applied to
        // all buses again.
        for (int b = 0; b < kBusCount; ++b) apply_bus_volume(b);
    } else {
        apply_bus_volume(bus);
    }
}

double SdlMixerAudio::bus_volume_db(int bus) const {
    if (bus < 0 || bus >= kBusCount) return kSilentDb;
    return m_bus_db[bus];
}

// Channels get the master and bus gains multiplied, while the stream is handed each bus's own
// gain. With both at 0.5, the channels of bus 1 get 0.25 and the stream gets 0.5 for that bus.
void SdlMixerAudio::apply_bus_volume(int bus) {
    double gain = db_to_gain(m_bus_db[kMasterBus]);
    if (bus != kMasterBus) gain *= db_to_gain(m_bus_db[bus]);
    const int volume = mixer_volume(gain);
    for (int c = first_channel(bus); c < first_channel(bus) + kBusChannels[bus]; ++c) Mix_Volume(c, volume);
    m_stream.set_bus_gain(bus, db_to_gain(m_bus_db[bus]));
}

int SdlMixerAudio::applied_volume(int bus) const {
    if (bus < 0 || bus >= kBusCount) return 0;
    // A volume of -1 only queries. The first channel can speak for the bus because the whole group
    // is set alike.
    return Mix_Volume(first_channel(bus), -1);
}

void SdlMixerAudio::halt_clip(const Clip& clip) {
    for (int c = 0; c < static_cast<int>(m_channel_voice.size()); ++c) {
        Mix_Chunk* playing = Mix_GetChunk(c);
        if (!playing) continue;
        bool ours = playing == clip.chunk;
        // A voice started at an offset plays a view, whose address differs from the main chunk's,
        // so both kinds are compared.
        for (const auto& [frames, view] : clip.from_offset) ours = ours || playing == view.get();
        if (ours) Mix_HaltChannel(c);
    }
}

void SdlMixerAudio::free_clip(Clip& clip) {
    clip.from_offset.clear();
    // Comes before pcm is cleared: a chunk made by Mix_QuickLoad_RAW only points at those samples,
    // and freeing it leaves them to the vector.
    if (clip.chunk) Mix_FreeChunk(clip.chunk);
    clip.chunk = nullptr;
    clip.pcm.clear();
}

}  // namespace engine
