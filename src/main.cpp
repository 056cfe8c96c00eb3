#include "engine/startup.h"

int main(int, char **)
{
    return GameMain();
}
