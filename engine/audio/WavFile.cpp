/*
 * Builds a complete WAV file in memory: a 44-byte header followed by the samples as 16-bit
 * numbers. The helpers append single bytes, low byte first as RIFF demands, so the result does not
 * depend on the machine's byte order.
 */
#include "engine/audio/WavFile.h"

#include "engine/audio/Pcm16.h"

namespace engine {
namespace {

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void put_u16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put_tag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> encode_wav(const Sound& sound) {
    const auto channels = static_cast<std::uint16_t>(sound.channels());
    const auto rate = static_cast<std::uint32_t>(sound.sample_rate());
    const auto data_bytes = static_cast<std::uint32_t>(sound.samples().size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + data_bytes);
    put_tag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes: 100 samples
    // give 200 data bytes and 236 here.
    put_u32(out, 36 + data_bytes);
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put_u32(out, 16);
    put_u16(out, 1);  // PCM
    put_u16(out, channels);
    put_u32(out, rate);
    // Bytes per second: stereo at 44100 gives 176400, and the block size that follows is then 4.
    put_u32(out, rate * channels * 2);
    put_u16(out, static_cast<std::uint16_t>(channels * 2));
    put_u16(out, 16);
    put_tag(out, "data");
    put_u32(out, data_bytes);
    for (float v : sound.samples()) put_u16(out, static_cast<std::uint16_t>(pcm16(v)));
    return out;
}

}  // namespace engine
