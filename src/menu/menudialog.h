#pragma once
// A yes/no dialog that lives hidden on a screen.

class MI_Button;
class MI_Image;
class MI_Text;

struct MenuDialog {
    MI_Image *frame;
    MI_Text *lines[2];
    MI_Button *yesButton;
    MI_Button *noButton;
};
