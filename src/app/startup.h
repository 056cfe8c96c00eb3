#pragma once
// The program: start-up in its fixed order, the state loop, and shutdown.
// Returns the process exit status.
int GameMain();
