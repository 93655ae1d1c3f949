// Lists the files that a run parses: every ".m" and ".h" file below the source
// folder, depth first, a subfolder's files at the subfolder's place among its
// siblings. Hidden entries (names beginning with ".") are skipped, folders
// included, and so are the program's own output files wherever they lie, so
// that a destination folder inside the source folder is never read back.
//
// The walk works on the bytes of the names (POSIX directory calls) and keeps
// paths as the source folder value joined with the names, so the bytes handed
// to the file system later are exactly those listed. Three choices make it
// dependable: the names of each folder are visited in plain byte order, so a
// run gives the same output on every file system; each folder is walked once
// and each file listed once per run (by device and inode, the first path
// reached being the one kept), so a cycle of symbolic links ends, links
// between folders cost nothing more, and a file reached twice (a link, a hard
// link) is not parsed twice, which would fold a class into itself; and a
// folder that cannot be listed is reported, not taken for an empty one: a run
// that took it for empty would delete the generated files of its classes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/Helpers/GeneratedFileNames.h"

class SourceFileHelper final {
public:
    SourceFileHelper() = delete;

    // A folder of the walk that could not be listed, and why.
    struct ScanFailure {
        Text path;
        std::string reason;
    };
    struct SourceScan {
        std::vector<Text> files;
        std::vector<ScanFailure> failures;
    };

    // The paths of all source files below the folder, in walk order, and the
    // folders that could not be listed, in walk order.
    static SourceScan scanSourceCodeFolder(const Text& folder);

    // The paths of all source files below the folder, in walk order.
    static std::vector<Text> sourceCodeFilesFromPath(const Text& folder);

    // Appends the source files of the folder and of all its subfolders.
    static void enumerateFilesFromSourceCodePath(const Text& folder, std::vector<Text>& files);

    // True when the entry name (not a path) is one the program writes: it ends
    // with k_generatedFileNameSuffix or is exactly k_collectorFileName.
    static bool isGeneratedFile(const Text& name);
    // The same on the name's bytes, as the scan lists them: both names are
    // ASCII, and an ASCII ending of a name's bytes is exactly the same ending
    // of its text (escaped bytes and multi-byte characters never decode to
    // ASCII), so the test needs no text.
    static bool isGeneratedFileName(std::string_view nameBytes);

    // The path with a final ".m" replaced by ".h"; other paths unchanged.
    static Text headerFileNameForSourceFile(const Text& path);

    // The path without its last component, the separator before it kept; the
    // empty text for a path without "/", unchanged for one ending in "/".
    static Text directoryOfSourceFile(const Text& path);
};
