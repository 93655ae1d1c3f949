#include "Tools/Console.h"

#include <cstdio>
#include <string>

namespace {

void writeLineTo(std::FILE* stream, const OptionalText& text) {
    if (!text.has_value()) return;
    std::string bytes = TextConversion::fileSystemBytes(*text);
    bytes.push_back('\n');
    // fwrite, not fputs: a text may hold U+0000, which must not end the line early.
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
}

}  // namespace

void Console::writeLine(const OptionalText& text) { writeLineTo(stdout, text); }

void Console::writeErrorLine(const OptionalText& text) {
    // What came before on standard output stays before it when both go to one log.
    std::fflush(stdout);
    writeLineTo(stderr, text);
}
