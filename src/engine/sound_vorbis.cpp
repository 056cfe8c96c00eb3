#include "engine/sound_vorbis.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>

struct VorbisSetupCheck::State {
    ogg_stream_state stream;
    vorbis_info info;
    vorbis_comment comment;
};

VorbisSetupCheck::VorbisSetupCheck(uint32_t serial) : state(new State)
{
    ogg_stream_init(&state->stream, static_cast<int>(serial));
    vorbis_info_init(&state->info);
    vorbis_comment_init(&state->comment);
}

VorbisSetupCheck::~VorbisSetupCheck()
{
    vorbis_comment_clear(&state->comment);
    vorbis_info_clear(&state->info);
    ogg_stream_clear(&state->stream);
}

bool VorbisSetupCheck::feed(const uint8_t *page, size_t headerBytes, size_t bodyBytes, std::string &reason)
{
    // The Ogg library only reads the page through these pointers.
    ogg_page og{};
    og.header = const_cast<unsigned char *>(page);
    og.header_len = static_cast<long>(headerBytes);
    og.body = const_cast<unsigned char *>(page + headerBytes);
    og.body_len = static_cast<long>(bodyBytes);
    if (ogg_stream_pagein(&state->stream, &og) != 0) {
        reason = "damaged OGG page";
        return false;
    }
    ogg_packet packet;
    while (!complete()) {
        const int got = ogg_stream_packetout(&state->stream, &packet);
        if (got == 0)
            return true; // the header goes on on a later page
        if (got < 0 || vorbis_synthesis_headerin(&state->info, &state->comment, &packet) != 0) {
            reason = "OGG with a damaged Vorbis header";
            return false;
        }
        headers++;
    }
    // Zeroed as the Ogg Vorbis reader's is: a set-up that fails clears the
    // decoder itself, and clearing a zeroed one again does nothing.
    vorbis_dsp_state decoder{};
    const bool ready = vorbis_synthesis_init(&decoder, &state->info) == 0;
    vorbis_dsp_clear(&decoder);
    if (!ready) {
        reason = "OGG with a damaged Vorbis setup";
        return false;
    }
    return true;
}
