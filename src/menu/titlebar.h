#pragma once
// The bar across the top of a screen: two halves of a plain field and the
// screen's title over them.

class MI_Image;
class MI_Text;

struct TitleBar {
    MI_Image *left = nullptr;
    MI_Image *right = nullptr;
    MI_Text *title = nullptr;
};
