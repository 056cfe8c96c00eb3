#include "engine/sound_ogg.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include <ogg/ogg.h>

#include "engine/file_fields.h"
#include "engine/sound_vorbis.h"

namespace {

constexpr size_t PAGE_HEADER_BYTES = 27;
constexpr size_t PAGE_VERSION = 4;
constexpr size_t PAGE_FLAGS = 5;
constexpr size_t PAGE_GRANULE = 6;
constexpr size_t PAGE_SERIAL = 14;
constexpr size_t PAGE_CHECKSUM = 22;
constexpr size_t PAGE_SEGMENTS = 26;
constexpr uint8_t PAGE_STARTS_STREAM = 0x02;
constexpr uint8_t LAST_LACING = 255; // a lacing value below this ends a packet
constexpr size_t MAX_SEGMENTS = 255;
// A page's sample position: -1 when no packet ends on it.
constexpr int64_t NO_GRANULE = -1;
// The Ogg Vorbis reader keeps a record per chained stream; a track has one.
constexpr size_t MAX_OGG_STREAMS = 1024;

// The Vorbis identification header: type 1, "vorbis", version 0,
// channels, rate, three bit rates, block sizes, framing bit.
constexpr size_t VORBIS_ID_BYTES = 30;
constexpr size_t VORBIS_VERSION = 7;
constexpr size_t VORBIS_CHANNELS = 11;
constexpr size_t VORBIS_RATE = 12;

// One logical stream, from its first page on.
struct Stream {
    uint32_t serial;
    uint32_t rate;
    int64_t lastGranule;
};

// The stream's first packet must be a whole Vorbis identification header on
// its first page.
std::string CheckVorbisHeader(const uint8_t *lacing, size_t segments, const uint8_t *body, uint32_t deviceRate,
                              Stream &stream)
{
    size_t packet = 0;
    size_t s = 0;
    while (s < segments && lacing[s] == LAST_LACING)
        packet += lacing[s++];
    if (s == segments)
        return "OGG stream without a Vorbis header";
    packet += lacing[s];
    static const uint8_t vorbisId[7] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
    if (packet < VORBIS_ID_BYTES || std::memcmp(body, vorbisId, sizeof(vorbisId)) != 0)
        return "OGG stream that is not Vorbis";
    if (LittleEndian32(body + VORBIS_VERSION) != 0)
        return "OGG Vorbis of an unknown version";
    std::string reason = ChannelRefusal("OGG", body[VORBIS_CHANNELS]);
    if (reason.empty())
        reason = RateRefusal("OGG", LittleEndian32(body + VORBIS_RATE), deviceRate);
    stream.rate = LittleEndian32(body + VORBIS_RATE);
    return reason;
}

} // namespace

uint32_t OggPageChecksum(const uint8_t *page, size_t size)
{
    // The library writes the field as it computes: it works on a copy of the header.
    const size_t headerBytes = PAGE_HEADER_BYTES + page[PAGE_SEGMENTS];
    uint8_t header[PAGE_HEADER_BYTES + MAX_SEGMENTS];
    std::memcpy(header, page, headerBytes);
    ogg_page og{};
    og.header = header;
    og.header_len = static_cast<long>(headerBytes);
    og.body = const_cast<unsigned char *>(page + headerBytes); // only read
    og.body_len = static_cast<long>(size - headerBytes);
    ogg_page_checksum_set(&og);
    return LittleEndian32(header + PAGE_CHECKSUM);
}

bool LooksLikeOgg(const uint8_t *data, size_t size)
{
    return size >= 4 && TagIs(data, "OggS");
}

bool CheckOgg(const uint8_t *data, size_t size, SoundUse use, uint32_t deviceRate, std::string &reason)
{
    std::vector<Stream> streams;
    std::unordered_map<uint32_t, size_t> latestOfSerial;
    // The decoder set-up of each stream whose headers are not all in yet.
    std::unordered_map<uint32_t, std::unique_ptr<VorbisSetupCheck>> setups;
    size_t pos = 0;
    while (pos < size) {
        const uint8_t *page = data + pos;
        const size_t left = size - pos;
        if (left < PAGE_HEADER_BYTES)
            return reason = "truncated OGG", false;
        if (!TagIs(page, "OggS") || page[PAGE_VERSION] != 0)
            return reason = "damaged OGG page", false;
        const size_t segments = page[PAGE_SEGMENTS];
        if (left < PAGE_HEADER_BYTES + segments)
            return reason = "truncated OGG", false;
        const uint8_t *lacing = page + PAGE_HEADER_BYTES;
        size_t bodyBytes = 0;
        for (size_t s = 0; s < segments; s++)
            bodyBytes += lacing[s];
        const size_t pageBytes = PAGE_HEADER_BYTES + segments + bodyBytes;
        if (left < pageBytes)
            return reason = "truncated OGG", false;
        // The Ogg library drops a page whose checksum is wrong and searches
        // for the next inside it, where a page never checked here could hide.
        if (OggPageChecksum(page, pageBytes) != LittleEndian32(page + PAGE_CHECKSUM))
            return reason = "damaged OGG page", false;

        const int64_t granule = static_cast<int64_t>(LittleEndian64(page + PAGE_GRANULE));
        if (granule < NO_GRANULE)
            return reason = "damaged OGG page", false;
        const uint32_t serial = LittleEndian32(page + PAGE_SERIAL);
        if (page[PAGE_FLAGS] & PAGE_STARTS_STREAM) {
            Stream stream{serial, 0, 0};
            reason = CheckVorbisHeader(lacing, segments, lacing + segments, deviceRate, stream);
            if (!reason.empty())
                return false;
            if (streams.size() == MAX_OGG_STREAMS)
                return reason = "OGG with too many chained streams", false;
            std::unique_ptr<VorbisSetupCheck> &setup = setups[serial];
            if (setup)
                return reason = "OGG stream without its Vorbis headers", false;
            setup.reset(new VorbisSetupCheck(serial));
            latestOfSerial[serial] = streams.size();
            streams.push_back(stream);
        } else if (streams.empty()) {
            return reason = "OGG that does not start a stream", false;
        }
        const auto setup = setups.find(serial);
        if (setup != setups.end() && setup->second) {
            if (!setup->second->feed(page, PAGE_HEADER_BYTES + segments, bodyBytes, reason))
                return false;
            if (setup->second->complete())
                setup->second.reset();
        }
        // The page belongs to the latest stream of its serial, if any.
        const auto owner = latestOfSerial.find(serial);
        if (owner != latestOfSerial.end())
            streams[owner->second].lastGranule = std::max(streams[owner->second].lastGranule, granule);
        pos += pageBytes;
    }
    if (streams.empty())
        return reason = "truncated OGG", false;
    for (const auto &setup : setups)
        if (setup.second)
            return reason = "OGG stream without its Vorbis headers", false;

    if (use == SoundUse::effect) {
        // SDL_mixer sizes the effect's buffer from the samples of all
        // chained streams and converts it at the first stream's rate.
        // Sample positions are 63 bits: stop adding once past any limit.
        const uint64_t enough = uint64_t(MAX_EFFECT_SECONDS) * MAX_SOUND_RATE + 1;
        uint64_t frames = 0;
        for (const Stream &s : streams)
            frames = std::min(enough, frames + std::min<uint64_t>(enough, static_cast<uint64_t>(s.lastGranule)));
        reason = LengthRefusal("OGG", frames, streams.front().rate);
        if (!reason.empty())
            return false;
    }
    reason.clear();
    return true;
}
