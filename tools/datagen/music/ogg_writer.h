#pragma once
// Encodes a mono float buffer to an Ogg Vorbis file, the format the music
// folders are scanned for.

#include <cstdint>
#include <string>
#include <vector>

// `quality` is libvorbisenc's VBR quality (-0.1 .. 1.0); `serial` names the
// logical stream, fixed by the caller so that the same song gives the same bytes.
bool WriteOggVorbis(const std::string &path, const std::vector<float> &samples, int sampleRate,
                    float quality, int serial);
