/*
 * Packs a bundle of named table texts into one string and back. Encoding goes from a JSON object
 * to zlib data to base64, framed as tag, plain size, data and checksum with colons between.
 * Decoding undoes these steps in reverse and stops at the first that fails, returning a reason and
 * no bundle. The checksum covers the compressed bytes, so it is compared before anything is
 * inflated.
 */
#include "core/SaveText.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include <nlohmann/json.hpp>
#include <zlib.h>

#include "engine/platform/JsonText.h"

namespace game {
namespace {

constexpr const char* tag = "STARHIVE1";
constexpr const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// A save is a few hundred kilobytes; refuse anything that would inflate far beyond that.
constexpr uLongf max_plain_size = 64u << 20;

std::string base64(const std::vector<unsigned char>& in) {
    std::string out;
    out.reserve((in.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < in.size(); i += 3) {
        // A lone byte 0x4D sits at the top of n as 0x4D0000; its sextets 19 and 16 give "TQ", and
        // the two absent bytes become "==".
        std::uint32_t n = in[i] << 16;
        if (i + 1 < in.size()) n |= in[i + 1] << 8;
        if (i + 2 < in.size()) n |= in[i + 2];
        out += alphabet[n >> 18 & 63];
        out += alphabet[n >> 12 & 63];
        out += i + 1 < in.size() ? alphabet[n >> 6 & 63] : '=';
        out += i + 2 < in.size() ? alphabet[n & 63] : '=';
    }
    return out;
}

std::optional<std::vector<unsigned char>> unbase64(const std::string& in) {
    if (in.size() % 4 != 0) return std::nullopt;
    std::vector<unsigned char> out;
    out.reserve(in.size() / 4 * 3);
    std::uint32_t n = 0;
    int bits = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const char c = in[i];
        if (c == '=') {
            if (i + 2 < in.size()) return std::nullopt;  // padding only at the end
            break;
        }
        // The length 64 keeps the alphabet's closing null from matching a null character in the
        // input.
        const char* at = std::char_traits<char>::find(alphabet, 64, c);
        if (!at) return std::nullopt;
        // For "TQ==", 19 and 16 make n = 1232 with 12 bits; shifting out the low 4 yields 77, the
        // byte 0x4D. Older bits left in n do no harm, as the mask keeps only the newest full byte.
        n = n << 6 | static_cast<std::uint32_t>(at - alphabet);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<unsigned char>(n >> bits & 0xff));
        }
    }
    return out;
}

// Gives eight lowercase digits, 255 being "000000ff", because decoding compares the text and not
// the number.
std::string hex32(std::uint32_t v) {
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", v);
    return buf;
}

std::uint32_t checksum(const std::vector<unsigned char>& bytes) {
    return static_cast<std::uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())));
}

SaveTextResult refused(const std::string& why) { return {std::nullopt, why}; }

}  // namespace

std::string encode_save_text(const SaveBundle& bundle, Packing packing) {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [name, text] : bundle.tables) doc[name] = text;
    const std::string plain = doc.dump();
    // compressBound() is the worst case; compress2() puts the real length back into `size`, and
    // the resize cuts off the rest.
    uLongf size = compressBound(static_cast<uLong>(plain.size()));
    std::vector<unsigned char> packed(size);
    compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(plain.data()),
              static_cast<uLong>(plain.size()), packing == Packing::quick ? Z_DEFAULT_COMPRESSION : Z_BEST_COMPRESSION);
    packed.resize(size);
    return std::string(tag) + ":" + std::to_string(plain.size()) + ":" + base64(packed) + ":" +
           hex32(checksum(packed));
}

SaveTextResult decode_save_text(const std::string& raw) {
    std::string text = raw;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    const auto first = text.find(':');
    if (first == std::string::npos || text.compare(0, first, tag) != 0) return refused("不是本游戏的存档");
    const auto second = text.find(':', first + 1);
    const auto last = text.rfind(':');
    if (second == std::string::npos || last <= second) return refused("存档不完整");
    uLongf size = 0;
    try {
        const unsigned long long declared = std::stoull(text.substr(first + 1, second - first - 1));
        // Checked before the buffer is allocated, so the declared number cannot ask for more than
        // 64 MiB.
        if (declared > max_plain_size) return refused("存档过大");
        size = static_cast<uLongf>(declared);
    } catch (...) {
        return refused("存档不完整");
    }
    auto packed = unbase64(text.substr(second + 1, last - second - 1));
    if (!packed) return refused("存档已损坏");
    if (hex32(checksum(*packed)) != text.substr(last + 1)) return refused("存档校验失败");
    std::string plain(size, '\0');
    uLongf got = size;
    // The declared size must be exact: more data than that does not fit and fails, less leaves
    // `got` short.
    if (uncompress(reinterpret_cast<Bytef*>(plain.data()), &got, packed->data(),
                   static_cast<uLong>(packed->size())) != Z_OK || got != size) {
        return refused("存档已损坏");
    }
    auto doc = engine::parse_json(plain);
    if (!doc.is_object()) return refused("存档已损坏");
    SaveBundle bundle;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (!it.value().is_string()) return refused("存档已损坏");
        bundle.tables[it.key()] = it.value().get<std::string>();
    }
    return {std::move(bundle), ""};
}

}  // namespace game
