#pragma once
// Writes mono 16-bit PCM RIFF/WAVE files, the format the mixer loads for
// every sound effect and announcer line.

#include <cstdint>
#include <string>
#include <vector>

bool WriteWavFile(const std::string &path, const std::vector<int16_t> &samples, uint32_t sampleRate);
