/*
 * Encodes a mono float sample buffer into an Ogg Vorbis file with libvorbis at a fixed VBR
 * quality. WriteOggVorbis sets up an Encoder, writes the three header packets flushed onto pages
 * of their own, then feeds the samples in chunks and calls Drain after each chunk to move finished
 * packets into the Ogg stream and full pages into the file. A zero-length write marks the end of
 * stream, a last flush writes the remaining partial page, and the Encoder destructor frees
 * whatever libvorbis state was set up on every return path.
 */
#include "music/ogg_writer.h"

#include <algorithm>
#include <cstdio>
#include <vorbis/vorbisenc.h>

namespace {

// Frames handed to the analysis buffer per call; a 10000-sample buffer goes in as 4096, 4096 and
// 1808.
constexpr int CHUNK_FRAMES = 4096;

bool WritePage(FILE *file, const ogg_page &page)
{
    // Header and body must both be written in full; a short write of either reports failure, and
    // the body is not written if the header fails.
    return std::fwrite(page.header, 1, size_t(page.header_len), file) == size_t(page.header_len) &&
           std::fwrite(page.body, 1, size_t(page.body_len), file) == size_t(page.body_len);
}

// Holds the libvorbis state so every early return releases it.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    // Set only once vorbis_analysis_init and vorbis_block_init have run, so the destructor clears
    // dsp and block only when they exist; streamReady does the same for the Ogg stream.
    bool analysisReady = false;
    bool streamReady = false;

    Encoder()
    {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder()
    {
        // Teardown runs in reverse order of setup; comment and info are set up in the constructor,
        // so they are cleared on every path.
        if (streamReady)
            ogg_stream_clear(&stream);
        if (analysisReady) {
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
};

// Pulls every finished packet out of the encoder into the stream and writes
// the pages that are full.
bool Drain(Encoder &enc, FILE *file)
{
    ogg_packet packet;
    ogg_page page;
    // blockout returns 1 while enough input is buffered for another block; each block is analysed
    // and given to the bitrate manager, which may release zero or more packets.
    while (vorbis_analysis_blockout(&enc.dsp, &enc.block) == 1) {
        vorbis_analysis(&enc.block, nullptr);
        vorbis_bitrate_addblock(&enc.block);
        while (vorbis_bitrate_flushpacket(&enc.dsp, &packet)) {
            ogg_stream_packetin(&enc.stream, &packet);
            // pageout emits only full pages, so packets can wait in the stream across calls until
            // a later Drain or the final flush.
            while (ogg_stream_pageout(&enc.stream, &page))
                if (!WritePage(file, page))
                    return false;
        }
    }
    return true;
}

} // namespace

bool WriteOggVorbis(const std::string &path, const std::vector<float> &samples, int sampleRate,
                    float quality, int serial)
{
    Encoder enc;
    // One channel at the given rate; a nonzero return means no mode fits this rate and quality,
    // and no file has been opened yet.
    if (vorbis_encode_init_vbr(&enc.info, 1, sampleRate, quality) != 0) {
        std::fprintf(stderr, "datagen: the Vorbis encoder refused %d Hz at quality %.2f\n", sampleRate,
                     double(quality));
        return false;
    }
    vorbis_comment_add_tag(&enc.comment, "ENCODER", "Brawlbit datagen");
    vorbis_analysis_init(&enc.dsp, &enc.info);
    vorbis_block_init(&enc.dsp, &enc.block);
    enc.analysisReady = true;
    ogg_stream_init(&enc.stream, serial);
    enc.streamReady = true;

    // Opened only after every setup step has succeeded, so a refused rate never leaves an empty
    // file behind.
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "datagen: cannot write %s\n", path.c_str());
        return false;
    }

    bool ok = true;
    ogg_packet header, headerComment, headerCode;
    // The identification, comment and codebook headers come out together and must enter the stream
    // in this order.
    vorbis_analysis_headerout(&enc.dsp, &enc.comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&enc.stream, &header);
    ogg_stream_packetin(&enc.stream, &headerComment);
    ogg_stream_packetin(&enc.stream, &headerCode);
    ogg_page page;
    // The headers must sit on pages of their own before any audio.
    while (ok && ogg_stream_flush(&enc.stream, &page))
        ok = WritePage(file, page);

    // Each chunk is copied into channel 0 of the buffer libvorbis returns; the loop stops at the
    // first failed page write, and an empty samples vector goes straight to the end of stream.
    for (size_t pos = 0; ok && pos < samples.size(); pos += CHUNK_FRAMES) {
        const int frames = int(std::min<size_t>(CHUNK_FRAMES, samples.size() - pos));
        float **buffer = vorbis_analysis_buffer(&enc.dsp, frames);
        std::copy(samples.begin() + long(pos), samples.begin() + long(pos) + frames, buffer[0]);
        vorbis_analysis_wrote(&enc.dsp, frames);
        ok = Drain(enc, file);
    }
    if (ok) {
        vorbis_analysis_wrote(&enc.dsp, 0); // end of stream
        // This drain pulls out the remaining blocks and the final packet that the zero-length
        // write releases.
        ok = Drain(enc, file);
    }
    // flush forces out the last partial page that pageout holds back.
    while (ok && ogg_stream_flush(&enc.stream, &page))
        ok = WritePage(file, page);

    // fclose runs even after a write failure, and its own failure counts as well, because buffered
    // bytes are written there.
    if (std::fclose(file) != 0)
        ok = false;
    if (!ok)
        std::fprintf(stderr, "datagen: writing %s failed\n", path.c_str());
    return ok;
}
