// Small text, pattern and file-system operations that every part of the
// generator rests on.
//
// Text is ICU's UTF-16 `icu::UnicodeString`; positions and lengths count UTF-16
// code units. A text that may be absent is a `std::optional<icu::UnicodeString>`
// (`OptionalText`): "absent" and "empty" are different things for the models
// and the parsers, and only `isNilOrEmpty` folds them together (with the exact
// text "(null)", which is how an absent value reads once it has been formatted).
//
// The pattern operations compile their ICU pattern on every call and never
// report an error: a pattern that does not compile gives an absent text, no
// change, or 0. Hot paths keep compiled patterns of their own, or scanners.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unicode/regex.h>
#include <unicode/unistr.h>

using Text = icu::UnicodeString;
using OptionalText = std::optional<icu::UnicodeString>;

namespace ExtendedAPI {

// How an absent text reads once it has been formatted ("%@" of a null value).
inline constexpr std::u16string_view k_nullText = u"(null)";

// The text as a format's "%@" writes it: an absent text reads "(null)".
Text formatted(const OptionalText& text);
inline std::u16string_view formattedView(const OptionalText& text) {
    if (!text.has_value()) return k_nullText;
    return std::u16string_view(text->getBuffer(), static_cast<size_t>(text->length()));
}

// True for an absent text, the empty text and the exact text "(null)".
bool isNilOrEmpty(const OptionalText& text);
bool isNilOrEmpty(const Text& text);

// Appends `line` and one line feed; appends nothing at all when
// isNilOrEmpty(line), so an empty line can never be produced this way.
void appendLine(Text& growable, const OptionalText& line);
void appendLine(Text& growable, const Text& line);

// Compiles `pattern` without option flags; nullptr when it does not compile.
std::unique_ptr<icu::RegexPattern> regexFromString(const Text& pattern);

// Every non-overlapping match replaced by the expanded template ("$1" is group
// 1, a backslash quotes the next character). Absent when the pattern or the
// template is unusable.
OptionalText stringByReplacingRegex(const Text& pattern, const Text& replacementTemplate, const Text& text);

// The same, in place; the text is unchanged when the pattern does not compile.
void replaceRegex(const Text& pattern, const Text& replacementTemplate, Text& text);

// Number of non-overlapping matches; 0 when the pattern does not compile.
uint64_t numberOfMatchesToRegex(const Text& pattern, const Text& text);

// True when the path names an existing directory (symbolic links followed).
bool isFolderAtPath(const Text& path);

// One entry of a folder, with whether it is a folder (symbolic links followed).
struct FolderEntry {
    Text name;
    bool isFolder = false;
};
struct FolderListing {
    std::vector<FolderEntry> entries;  // in listing order, without "." and ".."
    // Why the folder could not be listed (the system's text); empty when it was.
    std::string failure;
};
// The entries of one folder. The kind of an entry is taken from the listing
// where it tells (a regular file is never a folder) and asked of the file
// system only for the others (links, unknown kinds).
FolderListing listFolder(const Text& folderPath);

// The system's text for an error number ("Permission denied"), as strerror
// gives it; unlike strerror, safe while other threads report failures too.
std::string errorText(int errorNumber);

// True when no file can have a path of these bytes: they are empty, or hold
// a NUL, which would cut the path short and name another entry.
bool namesNoFile(const std::string& pathBytes);

}  // namespace ExtendedAPI

// Conversions at the edges of the program.
//
// File-system names are bytes. They are carried as UTF-16 text decoded from
// UTF-8, and every byte that is not part of a valid UTF-8 sequence is carried as
// the lone surrogate U+DC00 + byte, U+DC80 to U+DCFF ("surrogate escape"),
// which valid UTF-8 never produces. `fileSystemBytes` reverses this exactly, so the bytes handed to the
// file system are the bytes that were typed or listed, whatever they are.
namespace TextConversion {

Text fromFileSystemBytes(std::string_view bytes);
std::string fileSystemBytes(const Text& text);

// Plain UTF-8 for output and tests; invalid input sequences become U+FFFD.
Text fromUtf8(std::string_view utf8);
// UTF-8 of the text; lone surrogates become U+FFFD.
std::string toUtf8(const Text& text);

}  // namespace TextConversion

// Hashing for unordered containers keyed by text.
struct TextHash {
    size_t operator()(const Text& text) const noexcept { return static_cast<size_t>(text.hashCode()); }
};
