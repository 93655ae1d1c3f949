// Reads the folder switches from the command line.
//
// The argument vector is taken in once, every argument (the program name
// aside) converted to text and trimmed of white space and line breaks at both
// ends; nothing else is parsed up front. A switch is looked up on first use by
// a plain, case-sensitive prefix test, the first matching argument decides even
// when its value is empty, and the value is the text between the argument's
// first "=" and its second "=" (or its end). Argument bytes that are not valid
// UTF-8 are carried by surrogate escape, so the path handed to the file system
// is byte for byte the one that was typed.
#pragma once

#include <vector>

#include "APIExtensions/ExtendedAPI.h"

class VUNArgumentResolver final {
public:
    // Takes arguments 1 to argvCount - 1; the program name is never looked at.
    VUNArgumentResolver(const char* const* argv, int argvCount);

    // The value of "-src" / "-dst", or absent; looked up once and kept.
    const OptionalText& sourcePath();
    const OptionalText& destinationPath();

    // The value of the first argument that begins with `switchText`, or absent
    // when no argument does.
    OptionalText cmdLineArgumentValueForSwith(const Text& switchText) const;

    // The text between the first and the second "=" of the argument (or its
    // end); absent when the argument holds no "=".
    static OptionalText valueFromArgument(const Text& argument);

    // True when an argument is exactly `switchText` (the switches beyond the
    // two folders are matched whole, never by prefix).
    bool hasSwitch(const Text& switchText) const;
    // The value of the first argument that is `switchName` followed by "=":
    // everything after that "=" (a path may hold "=" too); absent when no
    // argument is.
    OptionalText exactSwitchValue(const Text& switchName) const;

    // The white space and line breaks trimmed from both ends of an argument:
    // Zs, Zl, Zp, tab, U+000A to U+000D and U+0085.
    static bool isTrimmedCharacter(UChar32 character);
    static Text trimmed(const Text& text);

    const std::vector<Text>& cmdLineArguments() const { return _cmdLineArguments; }

private:
    std::vector<Text> _cmdLineArguments;
    OptionalText _sourcePathArgValue;
    OptionalText _destinationPathArgValue;
};
