#include "Logic/Helpers/SourceFileHelper.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The suffixes as UTF-8 bytes. All are ASCII, and an ASCII ending of a name's
// bytes is exactly the same ending of its text (escaped bytes and multi-byte
// characters never decode to ASCII), so the walk tests bytes and never has to
// look at a name as text.
constexpr std::string_view kGeneratedSuffixBytes = "+KLAttributes.m";
constexpr std::string_view kCollectorNameBytes = "KELPGeneratedAttribute.m";

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

struct FolderIdentity {
    dev_t device;
    ino_t inode;
    bool operator==(const FolderIdentity&) const = default;
};

struct Entry {
    std::string name;
    bool isFolder = false;
    FolderIdentity identity{};
};

class SourceTreeWalk {
public:
    explicit SourceTreeWalk(std::vector<Text>& files) : _files(files) {}

    void walk(const Text& folder, const std::string& folderBytes) {
        DIR* listing = ::opendir(folderBytes.c_str());
        if (listing == nullptr) return;
        struct stat folderInfo;
        if (::fstat(::dirfd(listing), &folderInfo) != 0) {
            ::closedir(listing);
            return;
        }
        const FolderIdentity identity{folderInfo.st_dev, folderInfo.st_ino};
        std::vector<Entry> entries = readEntries(listing);
        // The listing is closed before descending, so a deep tree holds one
        // open folder at a time.
        ::closedir(listing);
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });

        _walkPath.push_back(identity);
        const bool needsSeparator = folderBytes.empty() || folderBytes.back() != '/';
        const Text folderPrefix = needsSeparator ? folder + Text(u"/") : folder;
        const std::string folderPrefixBytes = needsSeparator ? folderBytes + '/' : folderBytes;
        for (const Entry& entry : entries) {
            if (entry.isFolder) {
                if (std::find(_walkPath.begin(), _walkPath.end(), entry.identity) != _walkPath.end()) continue;
                walk(folderPrefix + TextConversion::fromFileSystemBytes(entry.name), folderPrefixBytes + entry.name);
            } else {
                _files.push_back(folderPrefix + TextConversion::fromFileSystemBytes(entry.name));
            }
        }
        _walkPath.pop_back();
    }

private:
    // The entries worth keeping, each resolved as folder (links followed) or
    // source file. Everything else is dropped here.
    static std::vector<Entry> readEntries(DIR* listing) {
        std::vector<Entry> entries;
        const int folderDescriptor = ::dirfd(listing);
        while (const dirent* found = ::readdir(listing)) {
            const std::string_view name = found->d_name;
            if (name.empty() || name.front() == '.') continue;  // hidden entries, "." and ".."
            if (endsWith(name, kGeneratedSuffixBytes) || name == kCollectorNameBytes) continue;
            const bool isSourceName = endsWith(name, ".m") || endsWith(name, ".h");
            // A regular file is never a folder: no stat needed for it.
            if (found->d_type == DT_REG) {
                if (isSourceName) entries.push_back({std::string(name), false, {}});
                continue;
            }
            struct stat info;
            if (::fstatat(folderDescriptor, found->d_name, &info, 0) == 0 && S_ISDIR(info.st_mode)) {
                entries.push_back({std::string(name), true, {info.st_dev, info.st_ino}});
            } else if (isSourceName) {
                // A dangling link with a source name is listed too; loading it fails later.
                entries.push_back({std::string(name), false, {}});
            }
        }
        return entries;
    }

    std::vector<Text>& _files;
    // The folders from the top of the walk down to the one being listed.
    std::vector<FolderIdentity> _walkPath;
};

}  // namespace

std::vector<Text> SourceFileHelper::sourceCodeFilesFromPath(const Text& folder) {
    std::vector<Text> files;
    enumerateFilesFromSourceCodePath(folder, files);
    return files;
}

void SourceFileHelper::enumerateFilesFromSourceCodePath(const Text& folder, std::vector<Text>& files) {
    const std::string folderBytes = TextConversion::fileSystemBytes(folder);
    if (folderBytes.empty() || folderBytes.find('\0') != std::string::npos) return;
    SourceTreeWalk(files).walk(folder, folderBytes);
}

bool SourceFileHelper::isGeneratedFile(const Text& name) {
    return name.endsWith(Text(k_generatedFileNameSuffix)) || name == Text(k_collectorFileName);
}

Text SourceFileHelper::headerFileNameForSourceFile(const Text& path) {
    return ExtendedAPI::stringByReplacingRegex(Text(u"[.]m$"), Text(u".h"), path).value_or(path);
}

Text SourceFileHelper::directoryOfSourceFile(const Text& path) {
    return ExtendedAPI::stringByReplacingRegex(Text(u"[^/]+$"), Text(), path).value_or(path);
}
