/*
 * Keeps the arguments as trimmed texts and answers questions about them by linear search, the
 * first match winning. The two folder switches are matched by prefix and their values cached on
 * first request; the other switches are matched exactly and looked up anew at each call.
 */
#include "Tools/VUNArgumentResolver.h"

#include <cstring>

#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace {

const Text& sourceSwitch() {
    static const Text text(u"-src");
    return text;
}

const Text& destinationSwitch() {
    static const Text text(u"-dst");
    return text;
}

}  // namespace

// The vector comes before the count, the reverse of main. Index 0, the program name, is skipped.
VUNArgumentResolver::VUNArgumentResolver(const char* const* argv, int argvCount) {
    for (int index = 1; index < argvCount; ++index) {
        if (argv == nullptr || argv[index] == nullptr) break;
        const char* argument = argv[index];
        _cmdLineArguments.push_back(trimmed(TextConversion::fromFileSystemBytes({argument, std::strlen(argument)})));
    }
}

const OptionalText& VUNArgumentResolver::sourcePath() {
    // Only a found value is cached; an absent one is searched for again at the next call.
    if (!_sourcePathArgValue.has_value()) _sourcePathArgValue = cmdLineArgumentValueForSwith(sourceSwitch());
    return _sourcePathArgValue;
}

const OptionalText& VUNArgumentResolver::destinationPath() {
    if (!_destinationPathArgValue.has_value()) {
        _destinationPathArgValue = cmdLineArgumentValueForSwith(destinationSwitch());
    }
    return _destinationPathArgValue;
}

OptionalText VUNArgumentResolver::cmdLineArgumentValueForSwith(const Text& switchText) const {
    for (const Text& argument : _cmdLineArguments) {
        if (argument.startsWith(switchText)) return valueFromArgument(argument);
    }
    return std::nullopt;
}

// The value ends at a second "=" if there is one: for "-src=a=b" the first is at 4, the value runs
// from 5 to 6, and the result is "a".
OptionalText VUNArgumentResolver::valueFromArgument(const Text& argument) {
    const int32_t firstEquals = argument.indexOf(char16_t(u'='));
    if (firstEquals < 0) return std::nullopt;
    const int32_t valueStart = firstEquals + 1;
    int32_t valueEnd = argument.indexOf(char16_t(u'='), valueStart);
    if (valueEnd < 0) valueEnd = argument.length();
    return Text(argument, valueStart, valueEnd - valueStart);
}

bool VUNArgumentResolver::hasSwitch(const Text& switchText) const {
    for (const Text& argument : _cmdLineArguments) {
        if (argument == switchText) return true;
    }
    return false;
}

// With the "=" in the head, a longer switch name cannot match, and the value keeps any later "=":
// "-inputs=a=b" gives "a=b".
OptionalText VUNArgumentResolver::exactSwitchValue(const Text& switchName) const {
    const Text head = Text(switchName).append(char16_t(u'='));
    for (const Text& argument : _cmdLineArguments) {
        if (argument.startsWith(head)) return Text(argument, head.length());
    }
    return std::nullopt;
}

bool VUNArgumentResolver::isTrimmedCharacter(UChar32 character) {
    // These are control characters, which the separator categories below do not include.
    if (character == 0x09 || (character >= 0x0A && character <= 0x0D) || character == 0x85) return true;
    const int8_t category = u_charType(character);
    return category == U_SPACE_SEPARATOR || category == U_LINE_SEPARATOR || category == U_PARAGRAPH_SEPARATOR;
}

Text VUNArgumentResolver::trimmed(const Text& text) {
    const char16_t* units = text.getBuffer();
    int32_t start = 0;
    int32_t end = text.length();
    while (start < end) {
        // Steps on a copy, so start moves only past a character known to be trimmed, surrogate
        // pairs as a whole.
        int32_t next = start;
        UChar32 character;
        U16_NEXT(units, next, end, character);
        if (!isTrimmedCharacter(character)) break;
        start = next;
    }
    // For a text of white space alone, start has already reached end and the result is empty.
    while (end > start) {
        int32_t previous = end;
        UChar32 character;
        U16_PREV(units, start, previous, character);
        if (!isTrimmedCharacter(character)) break;
        end = previous;
    }
    return Text(text, start, end - start);
}
