/*
 * Walks a folder with readdir and lstat, storing a record for each entry in a map keyed by
 * relative path, and compares two such maps. A pass over the earlier map finds removals and
 * changes, then a pass over the later one finds additions, each in path order because the map is
 * sorted. Folders that cannot be opened and entries that vanish during the walk are passed over
 * without an error.
 */
#include "support/TreeSnapshot.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

namespace testsupport {

namespace {

size_t hashOfFile(const std::string& path) {
    // O_NONBLOCK keeps open from waiting on a FIFO and O_NOFOLLOW refuses a link, in case the
    // entry changed kind after the lstat in record. A file that cannot be opened gets hash 0.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return 0;
    std::string bytes;
    char buffer[1 << 16];
    for (ssize_t count; (count = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<size_t>(count));
    ::close(fd);
    return std::hash<std::string_view>()(bytes);
}

void record(const std::string& root, const std::string& relative, TreeSnapshot& snapshot) {
    const std::string path = relative.empty() ? root : root + "/" + relative;
    DIR* folder = ::opendir(path.c_str());
    if (folder == nullptr) return;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(folder);
    for (const std::string& name : names) {
        const std::string entryRelative = relative.empty() ? name : relative + "/" + name;
        const std::string entryPath = root + "/" + entryRelative;
        struct stat info;
        if (::lstat(entryPath.c_str(), &info) != 0) continue;
        EntryRecord entry;
        // The mask keeps the setuid, setgid and sticky bits and drops the file type, which kind
        // holds.
        entry.permissions = info.st_mode & 07777;
        if (S_ISREG(info.st_mode)) {
            entry.kind = 'f';
            entry.size = static_cast<uint64_t>(info.st_size);
            entry.contentHash = hashOfFile(entryPath);
            // Seconds are widened before the multiplication; 2 s and 5 ns become 2000000005.
            entry.modifiedNanoseconds = int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
        } else if (S_ISDIR(info.st_mode)) {
            entry.kind = 'd';
        } else if (S_ISLNK(info.st_mode)) {
            entry.kind = 'l';
            std::string target(4096, '\0');
            const ssize_t length = ::readlink(entryPath.c_str(), target.data(), target.size());
            // readlink writes no terminator, so the buffer is cut to the returned length, or to
            // nothing on failure.
            target.resize(length > 0 ? static_cast<size_t>(length) : 0);
            entry.linkTarget = target;
        } else {
            entry.kind = 'o';
        }
        snapshot[entryRelative] = entry;
        // Since kind comes from lstat, a link to a folder is not entered and cannot cause an
        // endless loop.
        if (entry.kind == 'd') record(root, entryRelative, snapshot);
    }
}

// The mode is printed in decimal, so 0644 reads as 420. The hash is left out, so a change of bytes
// alone shows the same text on both sides.
std::string describe(const EntryRecord& entry) {
    std::string text(1, entry.kind);
    text += " mode " + std::to_string(entry.permissions);
    if (entry.kind == 'f') text += " size " + std::to_string(entry.size) + " mtime " + std::to_string(entry.modifiedNanoseconds);
    if (entry.kind == 'l') text += " -> " + entry.linkTarget;
    return text;
}

}  // namespace

TreeSnapshot snapshotTree(const std::string& root) {
    TreeSnapshot snapshot;
    record(root, "", snapshot);
    return snapshot;
}

std::vector<std::string> treeDifferences(
    const TreeSnapshot& before, const TreeSnapshot& after,
    const std::function<bool(const std::string&, const EntryRecord*, const EntryRecord*)>& ignored) {
    std::vector<std::string> differences;
    auto skip = [&](const std::string& path, const EntryRecord* was, const EntryRecord* is) {
        // Calling an empty std::function throws, so the default null filter is tested first.
        return ignored && ignored(path, was, is);
    };
    for (const auto& [path, was] : before) {
        const auto found = after.find(path);
        const EntryRecord* is = found == after.end() ? nullptr : &found->second;
        // Equality comes first, so the filter is asked only about paths that differ.
        if ((is != nullptr && *is == was) || skip(path, &was, is)) continue;
        differences.push_back(is == nullptr ? "removed: " + path + " (" + describe(was) + ")"
                                            : "changed: " + path + " (" + describe(was) + " => " + describe(*is) + ")");
    }
    for (const auto& [path, is] : after) {
        if (before.count(path) == 0 && !skip(path, nullptr, &is)) {
            differences.push_back("added: " + path + " (" + describe(is) + ")");
        }
    }
    return differences;
}

}  // namespace testsupport
