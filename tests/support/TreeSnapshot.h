// A record of everything below a folder, to show afterwards that a run left
// it alone.
//
// Each entry is recorded by its relative path without following links: its
// kind, permission bits and, for a regular file, its size, a hash of its bytes
// and its modification time; for a link, the text it points to. Folders are
// recorded with their kind and bits only (their times change whenever an
// entry is added below them, which the entry itself shows). Hashing keeps a
// snapshot of a tree with a 50 MB file small.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

struct EntryRecord {
    char kind = '?';  // 'f' file, 'd' folder, 'l' symbolic link, 'o' other (FIFO, socket, device)
    mode_t permissions = 0;
    uint64_t size = 0;
    size_t contentHash = 0;
    int64_t modifiedNanoseconds = 0;
    std::string linkTarget;

    bool operator==(const EntryRecord&) const = default;
};

using TreeSnapshot = std::map<std::string, EntryRecord>;

// Every entry below `root` (not `root` itself), by path relative to it.
TreeSnapshot snapshotTree(const std::string& root);

// One line per entry that was added, removed or changed between the two
// snapshots, leaving out the paths for which `ignored` says true (with the
// records of both sides; a missing side is null).
std::vector<std::string> treeDifferences(
    const TreeSnapshot& before, const TreeSnapshot& after,
    const std::function<bool(const std::string& path, const EntryRecord* before, const EntryRecord* after)>& ignored =
        nullptr);

}  // namespace testsupport
