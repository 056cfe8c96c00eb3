/*
 * Reads and writes map file items over a stdio stream, assembling each four-byte item byte by byte
 * so the file stays little-endian on any host. Every read passes through readBytes, whose sticky
 * fail flag makes later reads return zero. ReadString and SkipInts first check sizes against
 * remaining(), so a damaged length fails rather than seeking far.
 */
#include "map/mapio.h"

#include <cstring>

namespace {

constexpr size_t ITEM_SIZE = 4;

uint32_t DecodeLE(const uint8_t b[ITEM_SIZE])
{
    return uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
}

void EncodeLE(uint32_t v, uint8_t b[ITEM_SIZE])
{
    b[0] = uint8_t(v);
    b[1] = uint8_t(v >> 8);
    b[2] = uint8_t(v >> 16);
    b[3] = uint8_t(v >> 24);
}

} // namespace

bool MapReader::readBytes(void *dest, size_t n)
{
    if (fail)
        return false;
    if (fread(dest, 1, n, fp) != n) {
        fail = true;
        return false;
    }
    return true;
}

int32_t MapReader::ReadInt()
{
    uint8_t b[ITEM_SIZE];
    if (!readBytes(b, ITEM_SIZE))
        return 0;
    return int32_t(DecodeLE(b));
}

float MapReader::ReadFloat()
{
    uint8_t b[ITEM_SIZE];
    if (!readBytes(b, ITEM_SIZE))
        return 0.0f;
    uint32_t bits = DecodeLE(b);
    float f;
    memcpy(&f, &bits, sizeof f);
    return f;
}

void MapReader::ReadIntChunk(int32_t *dest, size_t n)
{
    for (size_t i = 0; i < n; i++)
        dest[i] = ReadInt();
}

void MapReader::ReadString(char *dest, size_t size)
{
    if (size == 0)
        return;
    dest[0] = '\0';

    int32_t len = ReadInt();
    if (fail)
        return;
    long left = remaining();
    if (len < 0 || (left >= 0 && len > left)) {
        fail = true;
        return;
    }

    // Keep the first size - 1 bytes, skip the rest of the item.
    size_t keep = size_t(len) < size - 1 ? size_t(len) : size - 1;
    if (keep > 0 && !readBytes(dest, keep)) {
        dest[0] = '\0';
        return;
    }
    dest[keep] = '\0';
    if (size_t(len) > keep && fseek(fp, long(size_t(len) - keep), SEEK_CUR) != 0)
        fail = true;
}

void MapReader::SkipInts(int64_t n)
{
    if (fail || n <= 0)
        return;
    long left = remaining();
    // Dividing left instead of multiplying n keeps this test from overflowing; with 10 bytes left,
    // n = 3 fails since 10 / 4 is 2.
    if (left >= 0 && n > left / long(ITEM_SIZE)) {
        fail = true;
        return;
    }
    if (fseek(fp, long(n * int64_t(ITEM_SIZE)), SEEK_CUR) != 0)
        fail = true;
}

long MapReader::remaining() const
{
    long here = ftell(fp);
    if (here < 0 || fseek(fp, 0, SEEK_END) != 0)
        return -1;
    long end = ftell(fp);
    fseek(fp, here, SEEK_SET);
    return end < here ? 0 : end - here;
}

void MapWriter::writeBytes(const void *src, size_t n)
{
    if (!fail && fwrite(src, 1, n, fp) != n)
        fail = true;
}

void MapWriter::WriteInt(int32_t v)
{
    uint8_t b[ITEM_SIZE];
    EncodeLE(uint32_t(v), b);
    writeBytes(b, ITEM_SIZE);
}

void MapWriter::WriteFloat(float v)
{
    uint32_t bits;
    memcpy(&bits, &v, sizeof bits);
    uint8_t b[ITEM_SIZE];
    EncodeLE(bits, b);
    writeBytes(b, ITEM_SIZE);
}

void MapWriter::WriteString(const char *s)
{
    // Counts the terminating zero, so "abc" takes 8 bytes: the length 4, then a, b, c and the
    // zero.
    size_t len = strlen(s) + 1;
    WriteInt(int32_t(len));
    writeBytes(s, len);
}
