// Stand-in for the hidden inputs until they land: nothing is recognised and
// the Down hold is not counted (tests set `downHeldFrames` themselves).

#include "player/player.h"

void CPlayer::updateSecretInputs() {}
