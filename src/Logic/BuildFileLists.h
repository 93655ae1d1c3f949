// The files that tell a build system what a run reads and writes: the input
// and output lists in the `.xcfilelist` form Xcode's Run Script phases take,
// and a Makefile-style dependency file for make, ninja and Xcode's discovered
// dependencies.
//
// A build phase that declares its inputs and outputs runs only when an input
// changed, and a sandboxed phase may read and write only what it declares;
// these lists are how the tool tells both. Teams commit the lists, so they
// are sorted by bytes (the collector first among the outputs, as the one file
// a target compiles) and written only when their text changes, so that an
// unchanged list triggers no rebuild of its own.
//
// Paths are absolute (relative ones are joined to the working folder, with
// "." and ".." folded away lexically, links left as they are). In the two
// lists, a path below the file-list root is written relative to it behind
// "$(SRCROOT)/". The dependency file escapes what make reads specially: "$"
// as "$$", a blank as "\ ", "#" as "\#". A path holding a line break cannot
// stand on a line of either form: the list is not made.
#pragma once

#include <string>
#include <vector>

#include "APIExtensions/ExtendedAPI.h"

class BuildFileLists final {
public:
    BuildFileLists() = delete;

    struct ListText {
        // The list's bytes: the paths' own bytes, whatever they are.
        std::string bytes;
        // Why the list could not be made; empty when it was.
        std::string failure;
    };

    // One path per line, sorted by bytes.
    static ListText inputList(const std::vector<Text>& sourceFiles, const OptionalText& fileListRoot);
    // The collector (the first of `generatedFiles`) first, then the others sorted by bytes.
    static ListText outputList(const std::vector<Text>& generatedFiles, const OptionalText& fileListRoot);
    // Every generated file depends on every source file read.
    static ListText dependencyFile(const std::vector<Text>& generatedFiles, const std::vector<Text>& sourceFiles);
};
