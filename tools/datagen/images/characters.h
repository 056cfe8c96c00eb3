#pragma once
// The player characters' skin sheets (key colours), for pictures that show
// the characters outside the game, such as the menu backdrop.

#include "art/canvas.h"

int CharacterCount();
Canvas CharacterSheet(int index); // 192 x 32, six frames, team parts in key colours
