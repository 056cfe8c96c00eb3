#!/usr/bin/env bash
# Makes the seed files of the sound fuzzers (fuzz/corpus/sfx and
# fuzz/corpus/music): a few of the game's own effects and its shortest
# track, WAVs of every layout the loaders take, and one small file of each
# other format SDL_mixer would detect (which the game refuses), so that the
# fuzzers start from every reader's door. The seeds are committed; run this
# again only to change them. Needs sox (with its base formats).
#   fuzz/make_sound_seeds.sh build/<kind>/game/data
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
data=${1:?usage: make_sound_seeds.sh <generated data folder>}
sfx="$root/fuzz/corpus/sfx"
music="$root/fuzz/corpus/music"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$sfx" "$music"

tone() { # tone <file> <seconds> <sox output options...>
    local file=$1 seconds=$2
    shift 2
    sox -n "$@" "$file" synth "$seconds" sine 440 fade 0 "$seconds" 0.01
}

# WAVs the effect loader takes: PCM 8 and 16 bits, mono and stereo, and the
# two ADPCM kinds.
tone "$work/pcm8_mono.wav" 0.03 -r 8000 -c 1 -b 8 -e unsigned-integer
tone "$work/pcm16_stereo.wav" 0.02 -r 22050 -c 2 -b 16 -e signed-integer
tone "$work/pcm16_mono_44k.wav" 0.01 -r 44100 -c 1 -b 16 -e signed-integer
tone "$work/ima_mono.wav" 0.1 -r 11025 -c 1 -e ima-adpcm
tone "$work/ima_stereo.wav" 0.05 -r 22050 -c 2 -e ima-adpcm
tone "$work/ms_mono.wav" 0.1 -r 11025 -c 1 -e ms-adpcm
tone "$work/ms_stereo.wav" 0.05 -r 22050 -c 2 -e ms-adpcm
# Short Ogg Vorbis sounds, mono and stereo.
tone "$work/short_mono.ogg" 0.2 -r 22050 -c 1
tone "$work/short_stereo.ogg" 0.1 -r 44100 -c 2
# Other formats SDL_mixer detects.
tone "$work/other.aiff" 0.02 -r 8000 -c 1 -b 16
tone "$work/other.flac" 0.05 -r 8000 -c 1 -b 16
tone "$work/other.voc" 0.02 -r 8000 -c 1 -b 8

# A WAV whose odd-sized LIST chunk is followed by its pad byte, before fmt.
{
    printf 'RIFF\x3a\x01\x00\x00WAVE'
    printf 'LIST\x0d\x00\x00\x00INFOISFT\x01\x00\x00\x00x\x00'
    printf 'fmt \x10\x00\x00\x00\x01\x00\x01\x00\x40\x1f\x00\x00\x40\x1f\x00\x00\x01\x00\x08\x00'
    printf 'data\x00\x01\x00\x00'
    for _ in $(seq 16); do printf '\x70\x70\x70\x70\x70\x70\x70\x70\x90\x90\x90\x90\x90\x90\x90\x90'; done
} >"$work/padded_list.wav"

# MP3: two silent MPEG-1 layer III frames at 128 kbit/s and 44.1 kHz of
# 417 bytes, the first mono, the second stereo.
{
    printf '\xff\xfb\x90\xc4'
    head -c 413 /dev/zero
    printf '\xff\xfb\x90\x04'
    head -c 413 /dev/zero
} >"$work/other.mp3"

# MIDI: one track, one note.
{
    printf 'MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60'
    printf 'MTrk\x00\x00\x00\x0c\x00\x90\x3c\x40\x60\x80\x3c\x40\x00\xff\x2f\x00'
} >"$work/other.mid"

# MOD (4 channels, "M.K."): one 32-byte sample, one pattern playing it once.
{
    printf 'brawlbit seed'
    head -c 7 /dev/zero
    printf 'beep'
    head -c 18 /dev/zero
    printf '\x00\x10\x00\x40\x00\x00\x00\x01' # length in words, tune, volume, loop
    head -c $((30 * 30)) /dev/zero
    printf '\x01\x7f'
    head -c 128 /dev/zero
    printf 'M.K.'
    printf '\x00\xd6\x10\x00' # sample 1, note C-2
    head -c 1020 /dev/zero
    for _ in $(seq 4); do printf '\x00\x40\x7f\x40\x00\xc0\x81\xc0'; done
} >"$work/other.mod"

# The game's own: two effects and its shortest track.
own_effects=$(find "$data/sfx" -name '*.wav' -size -12k | sort | head -2)
own_track=$(find "$data/music" -name '*.ogg' -printf '%s %p\n' | sort -n | head -1 | cut -d' ' -f2-)

rm -f "$sfx"/* "$music"/*
for f in $own_effects; do cp "$f" "$sfx/own_$(basename "$f")"; done
cp "$own_track" "$music/own_$(basename "$own_track")"
cp "$work"/*.wav "$work"/*.ogg "$work"/other.* "$sfx/"
cp "$work"/pcm8_mono.wav "$work"/pcm16_stereo.wav "$work"/padded_list.wav "$work"/*.ogg "$work"/other.* "$music/"
du -sh "$sfx" "$music"
