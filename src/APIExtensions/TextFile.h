// Whole-file text loading, saving and comparing.
//
// Loading decodes by byte-order mark (UTF-8, UTF-16 LE/BE, UTF-32 LE/BE; the
// mark is not part of the text). In a file with a mark, every sequence that is
// invalid in that form becomes U+FFFD. A file without a mark is strict UTF-8,
// and when its bytes are not valid UTF-8 it is read as ISO-8859-1 (each byte
// the code point of its value): a file that can be read is never skipped for
// its bytes. Saving writes UTF-8 without a mark, in place, never through a
// symbolic link. Failures are silent: an absent text, no write, or false.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "APIExtensions/ExtendedAPI.h"

class TextFile final {
public:
    TextFile() = delete;

    // The file's text; absent when it cannot be opened or read, is not a
    // regular file (a FIFO or device would block or never end), or is too
    // large to be held as a text (2 GiB and more).
    static OptionalText loadTextFile(const Text& path);

    // Writes the text as UTF-8 without mark, replacing the content in place.
    // An absent text writes nothing; the folder is not created; a symbolic
    // link at the path is replaced by a regular file, its target untouched;
    // anything else that is not a regular file (a folder, a FIFO, a device)
    // is left alone, without waiting.
    static void saveText(const OptionalText& text, const Text& path);

    // True when the file loads and holds exactly the same UTF-16 code units.
    // A symbolic link at the path never counts as unchanged, so the next save
    // replaces it.
    static bool fileHasNotChangedFrom(const Text& path, const Text& text);

    // fileHasNotChangedFrom followed, when it says false, by saveText: what
    // every writer of generated text does. An unchanged file is recognised by
    // comparing its bytes with the text, without decoding or encoding either.
    // Returns true when the file was written.
    static bool saveTextIfChanged(const Text& text, const Text& path);

    // What a writer knows of the path before it saves there.
    enum class PathKnowledge {
        unknown,
        // A listing of the folder taken before the writer's first save does not
        // hold the name. The file is created without asking the folder about
        // the name first; should something be there after all, it is treated
        // as by saveTextIfChanged.
        notListed,
    };
    // saveTextIfChanged, with the same result whatever the knowledge says; a
    // listing only spares the lookup of names the folder does not hold yet.
    static bool saveTextIfChanged(const Text& text, const Text& path, PathKnowledge knowledge);

    // Decoding of a file's bytes (fewer than 2 GiB) as loadTextFile does it.
    static Text decodeFileBytes(std::string_view bytes);
};
