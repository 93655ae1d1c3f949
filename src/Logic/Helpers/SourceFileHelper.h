// Lists the files that a run parses: every ".m" and ".h" file below the source
// folder, depth first, a subfolder's files at the subfolder's place among its
// siblings. Hidden entries (names beginning with ".") are skipped, folders
// included, and so are the program's own output files wherever they lie, so
// that a destination folder inside the source folder is never read back.
//
// The walk works on the bytes of the names (POSIX directory calls) and keeps
// paths as the source folder value joined with the names, so the bytes handed
// to the file system later are exactly those listed. Two choices make it
// dependable: the names of each folder are visited in plain byte order, so a
// run gives the same output on every file system; and a folder is not entered
// again while it is one of the folders on the current walk path (by device
// and inode), so a cycle of symbolic links ends. A folder reached twice by
// other routes is entered both times. A folder that cannot be listed
// contributes nothing.
#pragma once

#include <vector>

#include "APIExtensions/ExtendedAPI.h"

// The ending of every generated file's name: the class name followed by it.
inline constexpr char16_t k_generatedFileNameSuffix[] = u"+KLAttributes.m";
// The name of the collector file.
inline constexpr char16_t k_collectorFileName[] = u"KELPGeneratedAttribute.m";

class SourceFileHelper final {
public:
    SourceFileHelper() = delete;

    // The paths of all source files below the folder, in walk order.
    static std::vector<Text> sourceCodeFilesFromPath(const Text& folder);

    // Appends the source files of the folder and of all its subfolders.
    static void enumerateFilesFromSourceCodePath(const Text& folder, std::vector<Text>& files);

    // True when the entry name (not a path) is one the program writes: it ends
    // with k_generatedFileNameSuffix or is exactly k_collectorFileName.
    static bool isGeneratedFile(const Text& name);

    // The path with a final ".m" replaced by ".h"; other paths unchanged.
    static Text headerFileNameForSourceFile(const Text& path);

    // The path without its last component, the separator before it kept; the
    // empty text for a path without "/", unchanged for one ending in "/".
    static Text directoryOfSourceFile(const Text& path);
};
