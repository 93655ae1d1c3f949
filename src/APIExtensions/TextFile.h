// Whole-file text loading, saving, comparing and removing, with every failure
// returned as the system's text for it.
//
// Loading decodes by byte-order mark (UTF-8, UTF-16 LE/BE, UTF-32 LE/BE; the
// mark is not part of the text). In a file with a mark, every sequence that is
// invalid in that form becomes U+FFFD. A file without a mark is strict UTF-8,
// and when its bytes are not valid UTF-8 it is read as ISO-8859-1 (each byte
// the code point of its value): a file that can be read is never skipped for
// its bytes. Saving writes UTF-8 without a mark, and only when the file does
// not already load as the same text, so an unchanged output triggers no
// rebuild. An existing entry is replaced by a temporary file renamed over it,
// so a write that fails part-way (a full disk) leaves the old file whole, and
// a hard link or symbolic link at the name never carries the write to another
// file: the rename replaces the name alone. Nothing here reports or keeps
// state of its own; the caller decides what to print and how many saves run
// at once.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "APIExtensions/ExtendedAPI.h"

class TextFile final {
public:
    TextFile() = delete;

    struct LoadResult {
        // Present when the file was loaded.
        OptionalText text;
        // Why an existing entry could not be read ("Permission denied",
        // "File too large"); empty when it was read or there is nothing to read.
        std::string failure;
    };

    // The file's text, following symbolic links. A path that names no file
    // (missing, a dangling link, a link loop, a file standing for a folder)
    // and an entry that is not a regular file (a folder, a FIFO or a device,
    // which could block or never end) give neither text nor failure: callers
    // skip them silently. A file that exists but cannot be opened or read, or
    // is too large to be held as a text (2 GiB and more), gives a failure.
    static LoadResult readTextFile(const Text& path);

    // readTextFile's text alone.
    static OptionalText loadTextFile(const Text& path);

    enum class FileComparison {
        // A save would leave the file untouched.
        same,
        // A save would replace what is there (a symbolic link, a FIFO or a
        // device always counts as different).
        different,
        // Nothing is at the path; a save would create the file.
        missing,
        // The entry cannot be compared (an unreadable file) or could not be
        // replaced (a folder at the path, a path through a file, an unusable
        // path).
        failed,
    };
    struct CompareResult {
        FileComparison state = FileComparison::failed;
        std::string failure;  // non-empty exactly when failed
    };

    // What saveBytesIfChanged would find at the path, without writing. The
    // file is the same when it is a regular file (not a link) that loads as
    // the text whose UTF-8 form the bytes are: its bytes are those bytes
    // (unless they begin with EF BB BF, which loading takes for a mark), or
    // they decode to that text in another form (a marked or UTF-16 file).
    // Bytes that are not well-formed UTF-8 stand for no text: only the first
    // rule can find them the same.
    static CompareResult compareBytesWithFile(std::string_view utf8Bytes, const Text& path);

    // What a writer knows of the path before it saves there.
    enum class PathKnowledge {
        unknown,
        // A listing of the folder taken before the writer's first save does not
        // hold the name. The file is created without asking the folder about
        // the name first; should something be there after all, the save goes
        // on as with unknown, with the same result.
        notListed,
    };

    enum class SaveStatus { unchanged, written, failed };
    struct SaveResult {
        SaveStatus status = SaveStatus::unchanged;
        std::string failure;  // non-empty exactly when failed
    };

    // Writes the bytes to the path unless compareBytesWithFile finds them the
    // same there. A name with nothing at it is created exclusively, with the
    // mode 0666 less the umask. Anything else at the name except a folder
    // (a regular file, a symbolic link, a FIFO, a device) is replaced by a
    // temporary file in the same folder, its name beginning with ".", renamed
    // over it: a replaced regular file keeps its permission bits, anything
    // else gives way to a file of mode 0666 less the umask, and a link's
    // target is never touched. A write that fails removes what it created and
    // leaves the old entry as it was. The folder is not created. Nothing is
    // flushed to the disk. An unusable path (empty or holding a NUL) fails.
    static SaveResult saveBytesIfChanged(std::string_view utf8Bytes, const Text& path,
                                         PathKnowledge knowledge = PathKnowledge::unknown);

    // saveBytesIfChanged of the text's UTF-8 form (a lone surrogate becomes U+FFFD).
    static SaveResult saveTextIfChanged(const Text& text, const Text& path,
                                        PathKnowledge knowledge = PathKnowledge::unknown);

    // saveTextIfChanged with the result left aside; an absent text writes nothing.
    static void saveText(const OptionalText& text, const Text& path);

    // Removes the entry at the path; a symbolic link is removed itself, never
    // its target, and a folder is not removed. Empty on success and when
    // nothing is there, otherwise the failure ("Permission denied").
    static std::string removeFile(const Text& path);

    // Decoding of a file's bytes (fewer than 2 GiB) as readTextFile does it.
    static Text decodeFileBytes(std::string_view bytes);
};
