#include "engine/formatted_text.h"

#include <cstdarg>
#include <cstdio>

std::string FormattedText(const char *format, ...)
{
    va_list values;
    va_start(values, format);
    va_list again;
    va_copy(again, values);
    const int length = std::vsnprintf(nullptr, 0, format, values);
    va_end(values);
    std::string text;
    if (length > 0) {
        // vsnprintf writes the closing zero too; the string keeps room for it.
        text.resize(size_t(length));
        std::vsnprintf(&text[0], text.size() + 1, format, again);
    }
    va_end(again);
    return text;
}
