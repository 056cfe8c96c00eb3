#pragma once
// What the hidden inputs change in the world beyond the player: the map's
// throw blocks turn red, a spring or a spike comes out.

// Every throw block of objectblocks turns red.
void TurnThrowBlocksRed();
// A spring / spike is put into objectsplayer (it places itself).
void AddSecretSpring();
void AddSecretSpike();
