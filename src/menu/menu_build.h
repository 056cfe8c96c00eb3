#pragma once
// Construction patterns every menu screen shares: the title bar, the "Back"
// button and the hidden yes/no dialog.

#include <cstdint>

#include "menu/menu.h"
#include "menu/titlebar.h"

class MI_Button;
class MI_Image;
class MI_Text;
class UI_Menu;

// Adds the two halves of the bar and the centred title as non-controls.
TitleBar AddTitleBar(UI_Menu &menu, const char *title);

MI_Button *CreateBackButton();

// The frame and text lines of a confirmation dialog, hidden, added as
// non-controls; secondLine may be null for a single line. The buttons are
// made here but added by the caller (their order on the screen matters).
MenuDialog CreateDialog(UI_Menu &menu, const char *firstLine, const char *secondLine, MenuCodeEnum yesCode,
                        MenuCodeEnum noCode);
// Adds the dialog's buttons: "Yes" links Right to "No", "No" Left to "Yes".
void AddDialogButtons(UI_Menu &menu, MenuDialog &dialog);
void ShowDialog(MenuDialog &dialog, bool show);
