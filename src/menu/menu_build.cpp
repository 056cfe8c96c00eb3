/*
 * Builds the pieces every menu screen shares: a title bar made of two halves cut from one sprite
 * under a centred large title, a "Back" button, and a yes/no confirmation dialog. The dialog's
 * frame and text lines join the screen as non-controls at once. Its buttons wait for
 * AddDialogButtons, so the caller decides when they join the control list. Every part starts
 * hidden, and ShowDialog sets the visibility of each part that exists, which is how
 * Menu::OpenDialog and Menu::CloseDialog show and hide it.
 */
#include "menu/menu_build.h"

#include "engine/global.h"
#include "ui/mi_button.h"
#include "ui/mi_image.h"
#include "ui/mi_text.h"
#include "ui/uimenu.h"

namespace {

// Both halves are 320 wide: the left copies source x 0 to 320 onto screen x 0, and the right
// copies source x 192 to 512 onto screen x 320, together filling 640 pixels.
constexpr int16_t TITLE_HALF_WIDTH = 320;
constexpr int16_t TITLE_HEIGHT = 32;
constexpr int16_t TITLE_RIGHT_SRC_X = 192;
constexpr int16_t TITLE_TEXT_X = 320;
constexpr int16_t TITLE_TEXT_Y = 5;
constexpr int16_t LARGE_FONT = 1;

constexpr int16_t BACK_X = 544, BACK_Y = 432, BACK_WIDTH = 80;

constexpr int16_t DIALOG_X = 224, DIALOG_Y = 176, DIALOG_WIDTH = 192, DIALOG_HEIGHT = 128;
constexpr int16_t DIALOG_TEXT_X = 320;
// Two lines sit at 195 and 220; a lone line sits at 205, between them.
constexpr int16_t DIALOG_FIRST_LINE_Y = 195, DIALOG_SECOND_LINE_Y = 220, DIALOG_SINGLE_LINE_Y = 205;
// Yes spans x 235 to 315 and No spans x 325 to 405, inside the frame's 224 to 416.
constexpr int16_t DIALOG_YES_X = 235, DIALOG_NO_X = 325, DIALOG_BUTTON_Y = 250, DIALOG_BUTTON_WIDTH = 80;

MI_Image *StillImage(gfxSprite *sprite, int16_t x, int16_t y, int16_t srcX, int16_t srcY, int16_t w, int16_t h)
{
    return new MI_Image(sprite, x, y, srcX, srcY, w, h, 1, 1, 0);
}

} // namespace

TitleBar AddTitleBar(UI_Menu &menu, const char *title)
{
    TitleBar bar;
    bar.left = StillImage(&menu_plain_field, 0, 0, 0, 0, TITLE_HALF_WIDTH, TITLE_HEIGHT);
    bar.right = StillImage(&menu_plain_field, TITLE_HALF_WIDTH, 0, TITLE_RIGHT_SRC_X, 0, TITLE_HALF_WIDTH,
                           TITLE_HEIGHT);
    bar.title = new MI_Text(title, TITLE_TEXT_X, TITLE_TEXT_Y, 0, LARGE_FONT, text_center);
    menu.AddNonControl(bar.left);
    menu.AddNonControl(bar.right);
    menu.AddNonControl(bar.title);
    return bar;
}

MI_Button *CreateBackButton()
{
    return new MI_Button(&spr_selectfield, BACK_X, BACK_Y, "Back", BACK_WIDTH, justify_center);
}

MenuDialog CreateDialog(UI_Menu &menu, const char *firstLine, const char *secondLine, MenuCodeEnum yesCode,
                        MenuCodeEnum noCode)
{
    // Value-initialised so lines[1] stays null for a one-line dialog; the loop below and
    // ShowDialog both skip null parts.
    MenuDialog dialog{};
    dialog.frame = StillImage(&spr_dialog, DIALOG_X, DIALOG_Y, 0, 0, DIALOG_WIDTH, DIALOG_HEIGHT);
    menu.AddNonControl(dialog.frame);
    if (secondLine) {
        dialog.lines[0] = new MI_Text(firstLine, DIALOG_TEXT_X, DIALOG_FIRST_LINE_Y, 0, LARGE_FONT, text_center);
        dialog.lines[1] = new MI_Text(secondLine, DIALOG_TEXT_X, DIALOG_SECOND_LINE_Y, 0, LARGE_FONT, text_center);
    } else {
        dialog.lines[0] = new MI_Text(firstLine, DIALOG_TEXT_X, DIALOG_SINGLE_LINE_Y, 0, LARGE_FONT, text_center);
    }
    for (MI_Text *line : dialog.lines)
        if (line)
            menu.AddNonControl(line);

    dialog.yesButton =
        new MI_Button(&spr_selectfield, DIALOG_YES_X, DIALOG_BUTTON_Y, "Yes", DIALOG_BUTTON_WIDTH, justify_center);
    dialog.yesButton->activateCode = yesCode;
    dialog.noButton =
        new MI_Button(&spr_selectfield, DIALOG_NO_X, DIALOG_BUTTON_Y, "No", DIALOG_BUTTON_WIDTH, justify_center);
    dialog.noButton->activateCode = noCode;
    // The buttons are hidden before any caller adds them, so a new dialog starts with all its
    // parts invisible.
    ShowDialog(dialog, false);
    return dialog;
}

void AddDialogButtons(UI_Menu &menu, MenuDialog &dialog)
{
    menu.AddControl(dialog.yesButton, nullptr, nullptr, nullptr, dialog.noButton);
    menu.AddControl(dialog.noButton, nullptr, nullptr, dialog.yesButton, nullptr);
}

void ShowDialog(MenuDialog &dialog, bool show)
{
    UI_Control *parts[] = {dialog.frame, dialog.lines[0], dialog.lines[1], dialog.yesButton, dialog.noButton};
    for (UI_Control *part : parts)
        if (part)
            part->isVisible = show;
}
