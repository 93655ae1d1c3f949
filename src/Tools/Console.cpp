#include "Tools/Console.h"

#include <cstdio>
#include <string>

void Console::writeLine(const OptionalText& text) {
    if (!text.has_value()) return;
    std::string bytes = TextConversion::fileSystemBytes(*text);
    bytes.push_back('\n');
    // fwrite, not fputs: a text may hold U+0000, which must not end the line early.
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}
