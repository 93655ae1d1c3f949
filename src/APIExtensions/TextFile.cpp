#include "APIExtensions/TextFile.h"

#include "APIExtensions/Utf8Codec.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <semaphore>
#include <sys/stat.h>
#include <unistd.h>

#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// A text holds at most INT32_MAX UTF-16 units and a byte never decodes to more
// than one unit, so every file below this size fits; a larger one cannot be
// held as a text and counts as unreadable.
constexpr size_t kMaximalFileSize = static_cast<size_t>(INT32_MAX) - 1;

bool isUsablePath(const std::string& path) { return !path.empty() && path.find('\0') == std::string::npos; }

std::optional<std::string> readWholeFile(const std::string& path) {
    if (!isUsablePath(path)) return std::nullopt;
    // O_NONBLOCK keeps open() from waiting on a FIFO; only regular files are read.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<uint64_t>(info.st_size) > kMaximalFileSize) {
        ::close(fd);
        return std::nullopt;
    }
    // One byte more than the file holds, so the read that finds the end
    // needs no room of its own; only a file that grows while it is read
    // makes the buffer grow.
    std::string bytes;
    bytes.resize(static_cast<size_t>(info.st_size) + 1);
    size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) bytes.resize(bytes.size() + 65536);
        ssize_t count = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (count < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (count == 0) break;
        filled += static_cast<size_t>(count);
        if (filled > kMaximalFileSize) {
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    bytes.resize(filled);
    return bytes;
}

Text decodeUtf8WithReplacement(const uint8_t* data, int32_t length) {
    Text result;
    int32_t i = 0;
    while (i < length) {
        UChar32 c;
        U8_NEXT(data, i, length, c);
        if (c < 0) {
            result.append(kReplacement);
        } else {
            result.append(c);
        }
    }
    return result;
}

Text decodeUtf16(const uint8_t* data, size_t length, bool bigEndian) {
    Text result;
    const size_t unitCount = length / 2;
    char16_t* buffer = result.getBuffer(static_cast<int32_t>(unitCount + 1));
    int32_t out = 0;
    auto unitAt = [&](size_t index) -> char16_t {
        const uint8_t first = data[2 * index], second = data[2 * index + 1];
        return bigEndian ? char16_t((first << 8) | second) : char16_t((second << 8) | first);
    };
    for (size_t i = 0; i < unitCount; ++i) {
        const char16_t unit = unitAt(i);
        if (U16_IS_LEAD(unit) && i + 1 < unitCount && U16_IS_TRAIL(unitAt(i + 1))) {
            buffer[out++] = unit;
            buffer[out++] = unitAt(++i);
        } else if (U16_IS_SURROGATE(unit)) {
            buffer[out++] = kReplacement;
        } else {
            buffer[out++] = unit;
        }
    }
    if (length % 2 != 0) buffer[out++] = kReplacement;
    result.releaseBuffer(out);
    return result;
}

Text decodeUtf32(const uint8_t* data, size_t length, bool bigEndian) {
    Text result;
    const size_t count = length / 4;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = data + 4 * i;
        const uint32_t value = bigEndian ? (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]
                                         : (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
        if (value > 0x10FFFF || U_IS_SURROGATE(value)) {
            result.append(kReplacement);
        } else {
            result.append(static_cast<UChar32>(value));
        }
    }
    if (length % 4 != 0) result.append(kReplacement);
    return result;
}

Text decodeLatin1(const uint8_t* data, size_t length) {
    Text result;
    char16_t* buffer = result.getBuffer(static_cast<int32_t>(length + 1));
    for (size_t i = 0; i < length; ++i) buffer[i] = data[i];
    result.releaseBuffer(static_cast<int32_t>(length));
    return result;
}

bool startsWith(std::string_view bytes, std::string_view prefix) {
    return bytes.size() >= prefix.size() && bytes.substr(0, prefix.size()) == prefix;
}

}  // namespace

Text TextFile::decodeFileBytes(std::string_view bytes) {
    using namespace std::string_view_literals;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    const size_t length = bytes.size();
    // FF FE 00 00 starts both a UTF-32 LE and a UTF-16 LE mark; the longer wins.
    if (startsWith(bytes, "\xEF\xBB\xBF"sv)) return decodeUtf8WithReplacement(data + 3, static_cast<int32_t>(length - 3));
    if (startsWith(bytes, "\xFF\xFE\x00\x00"sv)) return decodeUtf32(data + 4, length - 4, /*bigEndian=*/false);
    if (startsWith(bytes, "\x00\x00\xFE\xFF"sv)) return decodeUtf32(data + 4, length - 4, /*bigEndian=*/true);
    if (startsWith(bytes, "\xFF\xFE"sv)) return decodeUtf16(data + 2, length - 2, /*bigEndian=*/false);
    if (startsWith(bytes, "\xFE\xFF"sv)) return decodeUtf16(data + 2, length - 2, /*bigEndian=*/true);

    Text result;
    if (Utf8Codec::decodeStrict(bytes, result)) return result;
    return decodeLatin1(data, length);
}

OptionalText TextFile::loadTextFile(const Text& path) {
    std::optional<std::string> bytes = readWholeFile(TextConversion::fileSystemBytes(path));
    if (!bytes.has_value()) return std::nullopt;
    return decodeFileBytes(*bytes);
}

namespace {

bool isSymbolicLink(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// At most four files are written at once. Creating files in one folder is
// serialised by the file system on that folder's lock: a few writers at a time
// keep it busy, while a writer on every core made a run that creates two
// thousand files half again as slow as four writers did (15 cores, ext4).
class WriteSlot final {
public:
    WriteSlot() { slots().acquire(); }
    ~WriteSlot() { slots().release(); }
    WriteSlot(const WriteSlot&) = delete;
    WriteSlot& operator=(const WriteSlot&) = delete;

private:
    static std::counting_semaphore<>& slots() {
        static std::counting_semaphore<> available(4);
        return available;
    }
};

void writeAllAndClose(int fd, const std::string& bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (count < 0) {
            if (errno == EINTR) continue;
            break;
        }
        written += static_cast<size_t>(count);
    }
    ::close(fd);
}

void saveBytes(const std::string& bytes, const std::string& target) {
    if (!isUsablePath(target)) return;
    const WriteSlot slot;
    // Never write through a symbolic link: it could point anywhere outside the
    // destination folder. The link itself is replaced by a regular file.
    // O_NONBLOCK keeps open() from waiting for a reader when the path is a FIFO.
    constexpr int kOpenFlags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(target.c_str(), kOpenFlags, 0666);
    if (fd < 0 && errno == ELOOP) {
        if (isSymbolicLink(target) && ::unlink(target.c_str()) == 0) fd = ::open(target.c_str(), kOpenFlags, 0666);
    }
    if (fd < 0) return;
    // Only a regular file is rewritten; a FIFO or device at the path is left alone.
    struct stat info;
    // An empty file (one just created) needs no truncation, which on some file
    // systems costs as much as the whole write.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || (info.st_size != 0 && ::ftruncate(fd, 0) != 0)) {
        ::close(fd);
        return;
    }
    writeAllAndClose(fd, bytes);
}

enum class Creation { created, somethingIsThere, failed };

// Creates the file at `target` and writes it, unless something is at the path:
// O_EXCL makes the creation fail on any entry there, a symbolic link included,
// so nothing is written through a link here either.
Creation createMissingFile(const std::string& bytes, const std::string& target) {
    const WriteSlot slot;
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return errno == EEXIST ? Creation::somethingIsThere : Creation::failed;
    writeAllAndClose(fd, bytes);
    return Creation::created;
}

// Whether the file at `target`, known not to be a symbolic link, loads as
// `text`. Bytes that are the text's own UTF-8 form load as the text, unless it
// begins with U+FEFF (which loading takes for a mark); any other bytes may
// still decode to it (a marked or UTF-16 file), so only those are decoded.
bool holdsBytesOf(const std::string& target, const Text& text) {
    std::optional<std::string> bytes = readWholeFile(target);
    if (!bytes.has_value()) return false;
    const bool startsWithMark = !text.isEmpty() && text.charAt(0) == 0xFEFF;
    if (!startsWithMark && Utf8Codec::compare(text, *bytes) == Utf8Codec::Comparison::same) return true;
    return TextFile::decodeFileBytes(*bytes) == text;
}

// A symbolic link never holds the text: the tool replaces it by a file.
bool holdsText(const std::string& target, const Text& text) {
    if (isSymbolicLink(target)) return false;
    return holdsBytesOf(target, text);
}

}  // namespace

void TextFile::saveText(const OptionalText& text, const Text& path) {
    if (!text.has_value()) return;
    saveBytes(TextConversion::toUtf8(*text), TextConversion::fileSystemBytes(path));
}

bool TextFile::fileHasNotChangedFrom(const Text& path, const Text& text) {
    return holdsText(TextConversion::fileSystemBytes(path), text);
}

bool TextFile::saveTextIfChanged(const Text& text, const Text& path) {
    return saveTextIfChanged(text, path, PathKnowledge::unknown);
}

bool TextFile::saveTextIfChanged(const Text& text, const Text& path, PathKnowledge knowledge) {
    const std::string target = TextConversion::fileSystemBytes(path);
    if (!isUsablePath(target)) return true;  // names no file: nothing is written, as by saveText
    // A creation settles the save unless something is at the path (a failed
    // one is silent, as in saveText). A name not listed is created without a
    // lookup first: looking up a name the folder does not hold takes the
    // folder's lock, which every creation there holds too, so with several
    // writers in one folder those lookups wait for each other's creations.
    if (knowledge == PathKnowledge::notListed &&
        createMissingFile(TextConversion::toUtf8(text), target) != Creation::somethingIsThere) {
        return true;
    }
    struct stat info;
    if (::lstat(target.c_str(), &info) == 0) {
        // A link never holds the text: the write below replaces it.
        if (!S_ISLNK(info.st_mode) && holdsBytesOf(target, text)) return false;
    } else if (errno == ENOENT) {
        // Nothing at the path (every file of a first run): there is nothing to
        // compare, and an exclusive creation spares a read that fails and a
        // check of the new file in a folder being filled.
        if (createMissingFile(TextConversion::toUtf8(text), target) != Creation::somethingIsThere) return true;
        // Something appeared meanwhile: compared as any other entry.
        if (holdsText(target, text)) return false;
    }
    saveBytes(TextConversion::toUtf8(text), target);
    return true;
}
