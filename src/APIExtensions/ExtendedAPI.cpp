/*
 * Offers text helpers that treat an absent value like an empty one, regex helpers over ICU, folder
 * queries through POSIX calls, and conversions between bytes and UTF-16 text. Failures come back
 * as values: an empty optional, a count of 0, false, or a message in the listing. Paths travel as
 * text in which each invalid UTF-8 byte is kept as a lone surrogate, so a name that listFolder
 * returns can be turned back into its exact bytes for the next system call.
 */
#include "APIExtensions/ExtendedAPI.h"

#include "APIExtensions/Utf8Codec.h"

#include <cerrno>
#include <dirent.h>
#include <system_error>
#include <fcntl.h>
#include <sys/stat.h>

#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace ExtendedAPI {

Text formatted(const OptionalText& text) {
    // A read-only alias of the constant: no copy until the text is changed.
    return text.has_value() ? *text : Text(true, k_nullText.data(), static_cast<int32_t>(k_nullText.size()));
}

bool isNilOrEmpty(const OptionalText& text) { return !text.has_value() || isNilOrEmpty(*text); }

// A text equal to k_nullText counts as empty too, since that is what formatted gives for an absent
// value.
bool isNilOrEmpty(const Text& text) {
    return text.isEmpty() ||
           std::u16string_view(text.getBuffer(), static_cast<size_t>(text.length())) == k_nullText;
}

void appendLine(Text& growable, const OptionalText& line) {
    if (line.has_value()) appendLine(growable, *line);
}

void appendLine(Text& growable, const Text& line) {
    // An empty line adds not even its newline, so a blank separator line cannot be made with this
    // method.
    if (isNilOrEmpty(line)) return;
    growable.append(line).append(char16_t(u'\n'));
}

std::unique_ptr<icu::RegexPattern> regexFromString(const Text& pattern) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError;
    std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(pattern, 0, parseError, status));
    if (U_FAILURE(status)) return nullptr;
    return compiled;
}

OptionalText stringByReplacingRegex(const Text& pattern, const Text& replacementTemplate, const Text& text) {
    std::unique_ptr<icu::RegexPattern> compiled = regexFromString(pattern);
    if (!compiled) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // The matcher refers to the text without copying it, so the text must stay alive and unchanged
    // until replaceAll returns.
    std::unique_ptr<icu::RegexMatcher> matcher(compiled->matcher(text, status));
    if (U_FAILURE(status)) return std::nullopt;
    // In the template $1 stands for the first group, so a literal dollar sign or backslash has to
    // be escaped with a backslash.
    Text result = matcher->replaceAll(replacementTemplate, status);
    if (U_FAILURE(status)) return std::nullopt;
    return result;
}

void replaceRegex(const Text& pattern, const Text& replacementTemplate, Text& text) {
    OptionalText replaced = stringByReplacingRegex(pattern, replacementTemplate, text);
    // The result is built apart and moved in only on success; after a bad pattern or a failed
    // match the text keeps its content.
    if (replaced.has_value()) text = std::move(*replaced);
}

// Matches do not overlap: "aa" is found twice in "aaaa". A pattern that does not compile also
// gives 0.
uint64_t numberOfMatchesToRegex(const Text& pattern, const Text& text) {
    std::unique_ptr<icu::RegexPattern> compiled = regexFromString(pattern);
    if (!compiled) return 0;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(compiled->matcher(text, status));
    if (U_FAILURE(status)) return 0;
    uint64_t count = 0;
    while (matcher->find(status)) ++count;
    // A match that fails part-way (the backtracking stack ran out) leaves no
    // trustworthy count: report none rather than a partial one.
    if (U_FAILURE(status)) return 0;
    return count;
}

bool isFolderAtPath(const Text& path) {
    std::string bytes = TextConversion::fileSystemBytes(path);
    struct stat info;
    // stat follows symbolic links, so a link to a folder counts as a folder and a dangling link
    // does not.
    if (namesNoFile(bytes) || ::stat(bytes.c_str(), &info) != 0) return false;
    return S_ISDIR(info.st_mode);
}

FolderListing listFolder(const Text& folderPath) {
    FolderListing listing;
    const std::string bytes = TextConversion::fileSystemBytes(folderPath);
    if (namesNoFile(bytes)) {
        listing.failure = errorText(ENOENT);
        return listing;
    }
    DIR* folder = ::opendir(bytes.c_str());
    if (!folder) {
        listing.failure = errorText(errno);
        return listing;
    }
    // The descriptor belongs to the folder stream and is closed by closedir, so it must not be
    // closed separately or used afterwards.
    const int descriptor = ::dirfd(folder);
    for (;;) {
        // readdir returns null both at the end and on an error, and only errno tells them apart; a
        // value left by an earlier call, such as the fstatat below, would look like a failure.
        errno = 0;
        const dirent* entry = ::readdir(folder);
        if (!entry) {
            // Entries read before the error stay in the listing, so a caller has to look at
            // failure even when there are entries.
            if (errno != 0) listing.failure = errorText(errno);
            break;
        }
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..") continue;
        bool isFolder = entry->d_type == DT_DIR;
        // Symbolic links and file systems that report no type land here. The flag 0 makes fstatat
        // follow links, and an entry that cannot be examined is listed as no folder.
        if (entry->d_type != DT_DIR && entry->d_type != DT_REG) {
            struct stat info;
            isFolder = ::fstatat(descriptor, entry->d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
        }
        listing.entries.push_back({TextConversion::fromFileSystemBytes(name), isFolder});
    }
    ::closedir(folder);
    return listing;
}

std::string errorText(int errorNumber) { return std::generic_category().message(errorNumber); }

// System calls stop at the first NUL, so "a\0b" would silently reach the file "a"; such paths are
// turned away before any call.
bool namesNoFile(const std::string& pathBytes) { return pathBytes.empty() || pathBytes.find('\0') != std::string::npos; }

}  // namespace ExtendedAPI

namespace TextConversion {

namespace {

// An invalid byte b (always 0x80 or above: ASCII bytes are valid UTF-8) is
// carried as U+DC00 + b, so escapes are exactly U+DC80 to U+DCFF.
constexpr UChar32 kEscapeBase = 0xDC00;
constexpr UChar32 kFirstEscape = 0xDC80;
constexpr UChar32 kLastEscape = 0xDCFF;

void appendUtf8(std::string& out, UChar32 c) {
    char buffer[4];
    int32_t length = 0;
    UBool isError = false;
    U8_APPEND(reinterpret_cast<uint8_t*>(buffer), length, 4, c, isError);
    // U8_APPEND refuses surrogates and values above U+10FFFF; U+FFFD is written in their place.
    if (isError) {
        out.append("\xEF\xBF\xBD");
        return;
    }
    out.append(buffer, static_cast<size_t>(length));
}

Text decode(std::string_view bytes, bool escapeInvalid) {
    Text result;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    const auto length = static_cast<int32_t>(bytes.size());
    int32_t i = 0;
    while (i < length) {
        const int32_t start = i;
        UChar32 c;
        // U8_NEXT moves i past the whole ill-formed sequence and makes c negative, so start is
        // needed to reach its bytes again.
        U8_NEXT(data, i, length, c);
        if (c >= 0) {
            result.append(c);
        } else if (escapeInvalid) {
            // A sequence may span several bytes: a cut-off E4 B8 becomes U+DCE4 and U+DCB8, where
            // the branch below would give a single U+FFFD.
            for (int32_t k = start; k < i; ++k) result.append(char16_t(kEscapeBase + data[k]));
        } else {
            result.append(char16_t(0xFFFD));
        }
    }
    return result;
}

std::string encode(const Text& text, bool unescape) {
    std::string out;
    out.reserve(static_cast<size_t>(text.length()));
    const char16_t* units = text.getBuffer();
    const int32_t length = text.length();
    int32_t i = 0;
    while (i < length) {
        UChar32 c;
        U16_NEXT(units, i, length, c);
        // U16_NEXT joins proper pairs into one code point, so a surrogate seen here is unpaired.
        // With unescape, U+DCFF turns back into the byte FF.
        if (U_IS_SURROGATE(c)) {
            if (unescape && c >= kFirstEscape && c <= kLastEscape) {
                out.push_back(static_cast<char>(c - kEscapeBase));
            } else {
                out.append("\xEF\xBF\xBD");
            }
        } else if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            appendUtf8(out, c);
        }
    }
    return out;
}

}  // namespace

// Only fileSystemBytes undoes these escapes; toUtf8 is not its counterpart, so paths must go
// through this pair in both directions.
Text fromFileSystemBytes(std::string_view bytes) { return decode(bytes, /*escapeInvalid=*/true); }

std::string fileSystemBytes(const Text& text) { return encode(text, /*unescape=*/true); }

// Invalid input is lost here: each ill-formed sequence becomes U+FFFD and its bytes cannot be
// recovered.
Text fromUtf8(std::string_view utf8) { return decode(utf8, /*escapeInvalid=*/false); }

std::string toUtf8(const Text& text) { return Utf8Codec::encode(text); }

}  // namespace TextConversion
