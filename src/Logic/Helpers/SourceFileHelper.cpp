#include "Logic/Helpers/SourceFileHelper.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

// The two names as bytes, made from the constants at compile time.
template <size_t N>
struct AsciiBytes {
    constexpr explicit AsciiBytes(const char16_t (&units)[N]) {
        for (size_t index = 0; index < N; ++index) bytes[index] = static_cast<char>(units[index]);
    }
    constexpr std::string_view view() const { return std::string_view(bytes, N - 1); }
    char bytes[N] = {};
};
constexpr AsciiBytes kGeneratedSuffixBytes(k_generatedFileNameSuffix);
constexpr AsciiBytes kCollectorNameBytes(k_collectorFileName);

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

struct Identity {
    dev_t device;
    ino_t inode;
    bool operator==(const Identity&) const = default;
};

struct IdentityHash {
    size_t operator()(const Identity& identity) const noexcept {
        return std::hash<uint64_t>()(static_cast<uint64_t>(identity.inode) * 0x9E3779B97F4A7C15ull ^
                                     static_cast<uint64_t>(identity.device));
    }
};

struct Entry {
    std::string name;
    bool isFolder = false;
    // Of the folder or of the file's target as stat gives it, or for a
    // regular file its directory entry's inode on the folder's device, which
    // stat is asked to confirm only where two files seem to be one. A
    // dangling link has none: it names no file.
    std::optional<Identity> identity;
    bool isConfirmed = false;
};

class SourceTreeWalk {
public:
    explicit SourceTreeWalk(SourceFileHelper::SourceScan& scan) : _scan(scan) {}

    void walk(const Text& folder, const std::string& folderBytes) {
        DIR* listing = ::opendir(folderBytes.c_str());
        if (listing == nullptr) {
            // A folder that went away between the listing and now is no
            // folder any more; any other reason is a failure of the run.
            if (errno != ENOENT) _scan.failures.push_back({folder, ExtendedAPI::errorText(errno)});
            return;
        }
        struct stat folderInfo;
        if (::fstat(::dirfd(listing), &folderInfo) != 0) {
            _scan.failures.push_back({folder, ExtendedAPI::errorText(errno)});
            ::closedir(listing);
            return;
        }
        // The top folder is entered once like any other.
        if (!_walkedFolders.insert({folderInfo.st_dev, folderInfo.st_ino}).second) {
            ::closedir(listing);
            return;
        }
        std::vector<Entry> entries;
        if (!readEntries(listing, folderInfo.st_dev, entries)) {
            _scan.failures.push_back({folder, ExtendedAPI::errorText(errno)});
            ::closedir(listing);
            return;
        }
        // The listing is closed before descending, so a deep tree holds one
        // open folder at a time.
        ::closedir(listing);
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });

        const bool needsSeparator = folderBytes.empty() || folderBytes.back() != '/';
        const Text folderPrefix = needsSeparator ? folder + Text(u"/") : folder;
        const std::string folderPrefixBytes = needsSeparator ? folderBytes + '/' : folderBytes;
        for (const Entry& entry : entries) {
            if (entry.isFolder) {
                if (_walkedFolders.count(*entry.identity) != 0) continue;
                walk(folderPrefix + TextConversion::fromFileSystemBytes(entry.name), folderPrefixBytes + entry.name);
            } else if (isFirstReach(entry, folderPrefixBytes + entry.name)) {
                _scan.files.push_back(folderPrefix + TextConversion::fromFileSystemBytes(entry.name));
            }
        }
    }

private:
    struct ListedFile {
        std::string path;
        Identity identity;
        bool isConfirmed;
    };

    // The entries worth keeping, each resolved as folder (links followed) or
    // source file. Everything else is dropped here. False when the listing
    // failed part-way (errno tells why).
    static bool readEntries(DIR* listing, dev_t device, std::vector<Entry>& entries) {
        const int folderDescriptor = ::dirfd(listing);
        for (;;) {
            errno = 0;
            const dirent* found = ::readdir(listing);
            if (found == nullptr) return errno == 0;
            const std::string_view name = found->d_name;
            if (name.empty() || name.front() == '.') continue;  // hidden entries, "." and ".."
            if (SourceFileHelper::isGeneratedFileName(name)) continue;
            const bool isSourceName = endsWith(name, ".m") || endsWith(name, ".h");
            // A regular file is never a folder: no stat needed for it.
            if (found->d_type == DT_REG) {
                if (isSourceName) entries.push_back({std::string(name), false, Identity{device, found->d_ino}, false});
                continue;
            }
            struct stat info;
            if (::fstatat(folderDescriptor, found->d_name, &info, 0) == 0) {
                if (S_ISDIR(info.st_mode)) {
                    entries.push_back({std::string(name), true, Identity{info.st_dev, info.st_ino}, true});
                } else if (isSourceName) {
                    entries.push_back({std::string(name), false, Identity{info.st_dev, info.st_ino}, true});
                }
            } else if (isSourceName) {
                // A dangling link with a source name is listed too; loading it
                // finds no file and skips it.
                entries.push_back({std::string(name), false, std::nullopt, false});
            }
        }
    }

    // True when the file was not reached before. A match found through a
    // directory entry's inode is confirmed with stat on both sides before the
    // file is left out: some file systems hand out entry inodes that two
    // files share.
    bool isFirstReach(const Entry& entry, const std::string& pathBytes) {
        if (!entry.identity.has_value()) return true;
        const auto found = _listedFiles.find(*entry.identity);
        if (found == _listedFiles.end()) {
            _listedFiles.emplace(*entry.identity, ListedFile{pathBytes, *entry.identity, entry.isConfirmed});
            return true;
        }
        ListedFile& earlier = found->second;
        const std::optional<Identity> earlierIdentity = confirmedIdentity(earlier.path, earlier.identity, earlier.isConfirmed);
        const std::optional<Identity> identity = confirmedIdentity(pathBytes, *entry.identity, entry.isConfirmed);
        // Where stat cannot tell, the file is kept: reading a file twice is
        // better than losing one.
        if (!earlierIdentity.has_value() || !identity.has_value()) return true;
        if (*earlierIdentity == *identity) return false;
        // The entry inodes matched by chance: each file goes under its own.
        ListedFile moved = earlier;
        moved.identity = *earlierIdentity;
        moved.isConfirmed = true;
        _listedFiles.erase(found);
        _listedFiles.try_emplace(moved.identity, std::move(moved));
        return _listedFiles.try_emplace(*identity, ListedFile{pathBytes, *identity, true}).second;
    }

    static std::optional<Identity> confirmedIdentity(const std::string& pathBytes, const Identity& identity, bool isConfirmed) {
        if (isConfirmed) return identity;
        struct stat info;
        if (::stat(pathBytes.c_str(), &info) != 0) return std::nullopt;
        return Identity{info.st_dev, info.st_ino};
    }

    SourceFileHelper::SourceScan& _scan;
    std::unordered_set<Identity, IdentityHash> _walkedFolders;
    // Every file listed so far, under its identity.
    std::unordered_map<Identity, ListedFile, IdentityHash> _listedFiles;
};

}  // namespace

SourceFileHelper::SourceScan SourceFileHelper::scanSourceCodeFolder(const Text& folder) {
    SourceScan scan;
    const std::string folderBytes = TextConversion::fileSystemBytes(folder);
    if (ExtendedAPI::namesNoFile(folderBytes)) {
        scan.failures.push_back({folder, ExtendedAPI::errorText(ENOENT)});
        return scan;
    }
    SourceTreeWalk(scan).walk(folder, folderBytes);
    return scan;
}

std::vector<Text> SourceFileHelper::sourceCodeFilesFromPath(const Text& folder) {
    return scanSourceCodeFolder(folder).files;
}

void SourceFileHelper::enumerateFilesFromSourceCodePath(const Text& folder, std::vector<Text>& files) {
    std::vector<Text> found = sourceCodeFilesFromPath(folder);
    files.insert(files.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
}

bool SourceFileHelper::isGeneratedFile(const Text& name) {
    return isGeneratedFileName(TextConversion::fileSystemBytes(name));
}

bool SourceFileHelper::isGeneratedFileName(std::string_view nameBytes) {
    return endsWith(nameBytes, kGeneratedSuffixBytes.view()) || nameBytes == kCollectorNameBytes.view();
}

Text SourceFileHelper::headerFileNameForSourceFile(const Text& path) {
    return ExtendedAPI::stringByReplacingRegex(Text(u"[.]m$"), Text(u".h"), path).value_or(path);
}

Text SourceFileHelper::directoryOfSourceFile(const Text& path) {
    return ExtendedAPI::stringByReplacingRegex(Text(u"[^/]+$"), Text(), path).value_or(path);
}
