#pragma once
// The items of map and tile-set files: 32-bit little-endian integers and
// floats, and length-prefixed strings. A read past the end of the file
// fails and sticks: every later read fails too and yields zero, so a reader
// can read a whole section and test once.

#include <cstddef>
#include <cstdint>
#include <cstdio>

class MapReader
{
  public:
    explicit MapReader(FILE *fp) : fp(fp) {}

    int32_t ReadInt();
    float ReadFloat();
    // Reads n integers into dest.
    void ReadIntChunk(int32_t *dest, size_t n);
    // Reads a string item, keeping at most size - 1 characters and always
    // terminating dest. A negative length or one past the end fails.
    void ReadString(char *dest, size_t size);
    // Skips n integers.
    void SkipInts(int64_t n);

    bool failed() const { return fail; }
    void setFailed() { fail = true; }
    // Bytes left from the read position to the end of the file (-1 unknown).
    long remaining() const;

  private:
    bool readBytes(void *dest, size_t n);

    FILE *fp;
    bool fail = false;
};

class MapWriter
{
  public:
    explicit MapWriter(FILE *fp) : fp(fp) {}

    void WriteInt(int32_t v);
    void WriteFloat(float v);
    // Writes strlen + 1, then the text with its terminating zero.
    void WriteString(const char *s);

    bool failed() const { return fail; }

  private:
    void writeBytes(const void *src, size_t n);

    FILE *fp;
    bool fail = false;
};
