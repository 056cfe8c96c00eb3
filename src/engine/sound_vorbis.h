#pragma once
// Setting up a Vorbis decoder once from one Ogg stream's three header
// packets, as a check. The Vorbis library keeps a half-built codebook table
// when its set-up fails on a codebook, and the Ogg Vorbis reader tries the
// set-up again on each read: the second try then divides by a zero-sized
// codebook. A stream whose decoder cannot be set up is refused instead.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class VorbisSetupCheck
{
  public:
    explicit VorbisSetupCheck(uint32_t serial);
    ~VorbisSetupCheck();
    VorbisSetupCheck(const VorbisSetupCheck &) = delete;
    VorbisSetupCheck &operator=(const VorbisSetupCheck &) = delete;

    // Takes the next whole page of the stream (structure and checksum
    // already checked) while the headers are not complete. False with
    // reason when they cannot set up a decoder; the check is then over.
    bool feed(const uint8_t *page, size_t headerBytes, size_t bodyBytes, std::string &reason);
    // Whether all three headers came; after a feed that did not refuse
    // them, they also set up a decoder.
    bool complete() const { return headers == VORBIS_HEADERS; }

  private:
    static constexpr int VORBIS_HEADERS = 3; // identification, comment, setup

    struct State;
    std::unique_ptr<State> state;
    int headers = 0;
};
