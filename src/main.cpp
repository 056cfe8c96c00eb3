#include <cstdio>

#include "app/startup.h"

int main(int, char **)
{
    // Console messages are the game's log: show each line as it happens,
    // also when the output goes to a pipe or a file.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    return GameMain();
}
