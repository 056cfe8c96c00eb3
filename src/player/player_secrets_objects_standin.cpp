// Stand-in until the throw blocks, springs and spikes land: the inputs
// complete (sound, flags) but change nothing in the world.

#include "player/player_secrets_objects.h"

void TurnThrowBlocksRed() {}
void AddSecretSpring() {}
void AddSecretSpike() {}
