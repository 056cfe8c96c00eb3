// How a shell lies, as the bots read it: a sliding or held shell is a
// threat, a resting or emerging one something to pick up.

#include "objects/carried/shell.h"
#include "player/ai/botobjectfacts.h"

int16_t BotShellState(CObject &object)
{
    auto *shell = dynamic_cast<CO_Shell *>(&object);
    if (!shell)
        return botshell_moving;  // not a shell the game knows: keep away
    switch (shell->state) {
    case shell_emerging:
        return botshell_emerging;
    case shell_resting:
        return botshell_resting;
    case shell_held:
        return botshell_held;
    default:
        return botshell_moving;
    }
}
