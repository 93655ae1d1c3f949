#include "APIExtensions/TextFile.h"

#include "APIExtensions/Utf8Codec.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace {

constexpr char16_t kReplacement = 0xFFFD;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// A text holds at most INT32_MAX UTF-16 units and a byte never decodes to more
// than one unit, so every file below this size fits; a larger one cannot be
// held as a text and counts as unreadable.
constexpr size_t kMaximalFileSize = static_cast<size_t>(INT32_MAX) - 1;

// Why no file can have this path; empty when one can.
std::string unusablePathFailure(const std::string& path) {
    if (path.empty()) return "Empty path";
    if (path.find('\0') != std::string::npos) return "NUL character in the path";
    return "";
}

class FileDescriptor final {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return _fd; }
    // Closes now and gives close()'s error number (0 on success): a file
    // system may report a failed write only here.
    int close() {
        const int result = ::close(_fd);
        _fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int _fd;
};

struct FileRead {
    std::optional<std::string> bytes;
    // Set when the entry is a regular file that could not be read; 0 when it
    // was read, or when there is no regular file to read.
    int error = 0;
};

bool namesNoFile(int error) { return error == ENOENT || error == ELOOP || error == ENOTDIR; }

FileRead readWholeFile(const std::string& path, int extraOpenFlags) {
    // O_NONBLOCK keeps open() from waiting on a FIFO; only regular files are read.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | extraOpenFlags));
    if (file.get() < 0) {
        const int openError = errno;
        if (namesNoFile(openError)) return {};
        // A socket, or a device or FIFO that refuses to be opened, is no file
        // to read either: only a regular file's failure is one to report.
        struct stat info;
        if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return {};
        return {std::nullopt, openError};
    }
    struct stat info;
    if (::fstat(file.get(), &info) != 0) return {std::nullopt, errno};
    if (!S_ISREG(info.st_mode)) return {};
    if (static_cast<uint64_t>(info.st_size) > kMaximalFileSize) return {std::nullopt, EFBIG};
    // One byte more than the file holds, so the read that finds the end
    // needs no room of its own; only a file that grows while it is read
    // makes the buffer grow.
    std::string bytes;
    bytes.resize(static_cast<size_t>(info.st_size) + 1);
    size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) bytes.resize(bytes.size() + 65536);
        const ssize_t count = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0) {
            if (errno == EINTR) continue;
            return {std::nullopt, errno};
        }
        if (count == 0) break;
        filled += static_cast<size_t>(count);
        if (filled > kMaximalFileSize) return {std::nullopt, EFBIG};
    }
    bytes.resize(filled);
    return {std::move(bytes), 0};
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
    if (startsWith(bytes, kUtf8Mark)) return decodeUtf8WithReplacement(data + 3, static_cast<int32_t>(length - 3));
    if (startsWith(bytes, "\xFF\xFE\x00\x00"sv)) return decodeUtf32(data + 4, length - 4, /*bigEndian=*/false);
    if (startsWith(bytes, "\x00\x00\xFE\xFF"sv)) return decodeUtf32(data + 4, length - 4, /*bigEndian=*/true);
    if (startsWith(bytes, "\xFF\xFE"sv)) return decodeUtf16(data + 2, length - 2, /*bigEndian=*/false);
    if (startsWith(bytes, "\xFE\xFF"sv)) return decodeUtf16(data + 2, length - 2, /*bigEndian=*/true);

    Text result;
    if (Utf8Codec::decodeStrict(bytes, result)) return result;
    return decodeLatin1(data, length);
}

TextFile::LoadResult TextFile::readTextFile(const Text& path) {
    const std::string target = TextConversion::fileSystemBytes(path);
    // An unusable path names no file, as a missing one does.
    if (!unusablePathFailure(target).empty()) return {};
    FileRead read = readWholeFile(target, /*extraOpenFlags=*/0);
    if (!read.bytes.has_value()) return {std::nullopt, read.error == 0 ? std::string() : ExtendedAPI::errorText(read.error)};
    return {decodeFileBytes(*read.bytes), std::string()};
}

OptionalText TextFile::loadTextFile(const Text& path) { return readTextFile(path).text; }

namespace {

// Whether a file holding `fileBytes` loads as the text whose UTF-8 form is
// `utf8Bytes`. The same bytes load as that text unless they begin with
// EF BB BF, which loading takes for a mark; other bytes may still decode to
// it (a marked or UTF-16 file, Latin-1 bytes), so only those are decoded.
// Decoding never gives a lone surrogate, so the decoded text equals the
// bytes' text exactly when the bytes are its UTF-8 form.
bool loadsAsTextOf(std::string_view utf8Bytes, std::string_view fileBytes) {
    if (fileBytes == utf8Bytes) return !startsWith(utf8Bytes, kUtf8Mark);
    return Utf8Codec::compare(TextFile::decodeFileBytes(fileBytes), utf8Bytes) == Utf8Codec::Comparison::same;
}

enum class Finding {
    same,
    different,
    missing,
    // A regular file that could not be read: a save replaces it all the same.
    unreadable,
    // Nothing can be written at the path: a folder is there, or the path
    // cannot be looked up.
    unwritable,
};

struct Inspection {
    Finding finding = Finding::unwritable;
    int error = 0;
    // The permission bits of the regular file found, which its replacement
    // keeps; absent for anything else, whose replacement is a new file.
    std::optional<mode_t> permissions;
};

// One lstat decides what is at the path; only a regular file is read, and
// never through a link.
Inspection inspect(std::string_view utf8Bytes, const std::string& target) {
    struct stat info;
    if (::lstat(target.c_str(), &info) != 0) {
        if (errno == ENOENT) return {Finding::missing, 0, std::nullopt};
        return {Finding::unwritable, errno, std::nullopt};
    }
    if (S_ISDIR(info.st_mode)) return {Finding::unwritable, EISDIR, std::nullopt};
    if (!S_ISREG(info.st_mode)) return {Finding::different, 0, std::nullopt};
    // The set-ID bits are not carried over to content that was never theirs.
    Inspection regular{Finding::different, 0, info.st_mode & 0777};
    const FileRead read = readWholeFile(target, O_NOFOLLOW);
    if (read.bytes.has_value()) {
        if (loadsAsTextOf(utf8Bytes, *read.bytes)) regular.finding = Finding::same;
    } else if (read.error != 0) {
        regular.finding = Finding::unreadable;
        regular.error = read.error;
    }
    // Without bytes or error, the file gave way to something else since the
    // lstat: different, and replaced like anything else.
    return regular;
}

TextFile::SaveResult failedSave(std::string failure) { return {TextFile::SaveStatus::failed, std::move(failure)}; }

// Writes all the bytes; 0, or the error number of the write that failed.
int writeAll(int fd, std::string_view bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (count < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (count == 0) return EIO;  // no progress and no error: the write cannot go on
        written += static_cast<size_t>(count);
    }
    return 0;
}

// Writes the bytes to the open file and closes it; 0, or the first error.
int writeAndClose(FileDescriptor& file, std::string_view bytes) {
    const int writeError = writeAll(file.get(), bytes);
    const int closeError = file.close();
    return writeError != 0 ? writeError : closeError;
}

constexpr int kExclusiveCreation = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;

// Creates the file at `target` and writes it; 0, EEXIST when something is at
// the path (O_EXCL fails on any entry, a symbolic link included, so nothing
// is written through a link), or the error that stopped the creation or the
// write. A file that could not be written whole is removed again.
int createAndWrite(std::string_view utf8Bytes, const std::string& target) {
    FileDescriptor file(::open(target.c_str(), kExclusiveCreation, 0666));
    if (file.get() < 0) return errno;
    const int error = writeAndClose(file, utf8Bytes);
    if (error != 0) ::unlink(target.c_str());
    return error;
}

std::string folderPartOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A name for a temporary file next to `target`. The leading "." keeps it out
// of the source scan and the stale-file removal; the tool's name says who left
// it, should a killed run leave it behind. The name is mixed from the process,
// the thread, the time and the attempt, so concurrent writers (in this process
// or another) rarely meet; the exclusive creation settles when they do.
std::string temporaryPathNextTo(const std::string& target, unsigned attempt) {
    uint64_t mixed = static_cast<uint64_t>(::getpid());
    mixed = mixed * 0x9E3779B97F4A7C15ULL + std::hash<std::thread::id>{}(std::this_thread::get_id());
    mixed = mixed * 0x9E3779B97F4A7C15ULL +
            static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    mixed = mixed * 0x9E3779B97F4A7C15ULL + attempt;
    // The finaliser of splitmix64: every input bit reaches every output bit.
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ULL;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
    mixed ^= mixed >> 31;
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string name = folderPartOf(target) + ".KELPAttributesCodeGenerator-";
    for (int shift = 60; shift >= 0; shift -= 4) name.push_back(kDigits[(mixed >> shift) & 0xF]);
    return name.append(".tmp");
}

// Gives the new file the permission bits of the file it replaces. It was
// created with 0666 less the umask, so the bits are set only where they
// differ: a file system that keeps no modes of its own (and refuses fchmod)
// shows the same bits for both.
int givePermissions(int fd, mode_t permissions) {
    struct stat info;
    if (::fstat(fd, &info) != 0) return errno;
    if ((info.st_mode & 0777) == permissions) return 0;
    return ::fchmod(fd, permissions) == 0 ? 0 : errno;
}

// Replaces whatever is at `target` by a new file holding the bytes: written
// to a temporary file in the same folder and renamed over the old entry, so a
// write that fails leaves that entry as it was, and the rename replaces the
// name only, never a link's target or a hard link's shared content.
TextFile::SaveResult replaceWith(std::string_view utf8Bytes, const std::string& target,
                                 std::optional<mode_t> permissions) {
    constexpr unsigned kNameAttempts = 8;
    std::string temporary;
    int fd = -1;
    for (unsigned attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
        temporary = temporaryPathNextTo(target, attempt);
        fd = ::open(temporary.c_str(), kExclusiveCreation, 0666);
        if (fd < 0 && errno != EEXIST) return failedSave(ExtendedAPI::errorText(errno));
    }
    if (fd < 0) return failedSave(ExtendedAPI::errorText(EEXIST));
    FileDescriptor file(fd);
    int error = permissions.has_value() ? givePermissions(file.get(), *permissions) : 0;
    if (error == 0) error = writeAndClose(file, utf8Bytes);
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error == 0) return {TextFile::SaveStatus::written, std::string()};
    ::unlink(temporary.c_str());
    return failedSave(ExtendedAPI::errorText(error));
}

TextFile::SaveResult createdOrFailed(int creationError) {
    if (creationError == 0) return {TextFile::SaveStatus::written, std::string()};
    return failedSave(ExtendedAPI::errorText(creationError));
}

}  // namespace

TextFile::CompareResult TextFile::compareBytesWithFile(std::string_view utf8Bytes, const Text& path) {
    const std::string target = TextConversion::fileSystemBytes(path);
    std::string unusable = unusablePathFailure(target);
    if (!unusable.empty()) return {FileComparison::failed, std::move(unusable)};
    const Inspection found = inspect(utf8Bytes, target);
    switch (found.finding) {
        case Finding::same: return {FileComparison::same, std::string()};
        case Finding::different: return {FileComparison::different, std::string()};
        case Finding::missing: return {FileComparison::missing, std::string()};
        case Finding::unreadable:
        case Finding::unwritable: break;
    }
    return {FileComparison::failed, ExtendedAPI::errorText(found.error)};
}

TextFile::SaveResult TextFile::saveBytesIfChanged(std::string_view utf8Bytes, const Text& path,
                                                  PathKnowledge knowledge) {
    const std::string target = TextConversion::fileSystemBytes(path);
    std::string unusable = unusablePathFailure(target);
    if (!unusable.empty()) return failedSave(std::move(unusable));
    // A name not listed is created without a lookup first: looking up a name
    // the folder does not hold takes the folder's lock, which every creation
    // there holds too, so with several writers in one folder those lookups
    // wait for each other's creations.
    if (knowledge == PathKnowledge::notListed) {
        const int creationError = createAndWrite(utf8Bytes, target);
        if (creationError != EEXIST) return createdOrFailed(creationError);
    }
    // Twice at most: an entry that appears between the lookup and the
    // exclusive creation is looked at once more, as any other entry.
    for (int look = 0; look < 2; ++look) {
        const Inspection found = inspect(utf8Bytes, target);
        switch (found.finding) {
            case Finding::same: return {SaveStatus::unchanged, std::string()};
            case Finding::unwritable: return failedSave(ExtendedAPI::errorText(found.error));
            case Finding::different:
            case Finding::unreadable: return replaceWith(utf8Bytes, target, found.permissions);
            case Finding::missing: {
                // Nothing at the path (every file of a first run): there is
                // nothing to compare, and an exclusive creation needs no
                // temporary file, since there is nothing to keep.
                const int creationError = createAndWrite(utf8Bytes, target);
                if (creationError != EEXIST) return createdOrFailed(creationError);
                break;
            }
        }
    }
    return failedSave(ExtendedAPI::errorText(EEXIST));
}

TextFile::SaveResult TextFile::saveTextIfChanged(const Text& text, const Text& path, PathKnowledge knowledge) {
    return saveBytesIfChanged(TextConversion::toUtf8(text), path, knowledge);
}

void TextFile::saveText(const OptionalText& text, const Text& path) {
    if (text.has_value()) saveTextIfChanged(*text, path);
}

std::string TextFile::removeFile(const Text& path) {
    const std::string target = TextConversion::fileSystemBytes(path);
    // An unusable path names nothing, so nothing is there to remove.
    if (!unusablePathFailure(target).empty() || ::unlink(target.c_str()) == 0) return std::string();
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return std::string();
    // unlink refuses a folder with EPERM on some systems, which would read as
    // a matter of permissions.
    struct stat info;
    if (::lstat(target.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return ExtendedAPI::errorText(EISDIR);
    return ExtendedAPI::errorText(error);
}
