/*
 * Reads two folders into maps from relative path to bytes and compares the maps, so that names and
 * contents are checked together. folderMatches gathers the differences into one failure, or, when
 * an update is asked for, makes the expected folder follow the actual one and succeeds.
 */
#include "support/FolderComparison.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/GoldenFile.h"
#include "support/TemporaryFolder.h"

namespace testsupport {

namespace fs = std::filesystem;

namespace {

constexpr char kPlaceholder[] = ".gitkeep";

// A variable that is set but empty counts as not set.
bool updating() {
    const char* flag = std::getenv("KELP_UPDATE_GOLDEN");
    return flag != nullptr && *flag != '\0';
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace

std::map<std::string, std::string> folderFiles(const std::string& folder) {
    std::map<std::string, std::string> files;
    std::error_code error;
    // Opening and advancing report through the error code instead of throwing, so a folder that
    // does not exist gives an empty map.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file() || it->path().filename() == kPlaceholder) continue;
        // The path relative to the folder is the key, so the same file matches under two different
        // roots.
        files[fs::relative(it->path(), folder).string()] = readFileBytes(it->path().string());
    }
    return files;
}

::testing::AssertionResult folderMatches(const std::string& expectedFolder, const std::string& actualFolder) {
    const std::map<std::string, std::string> expected = folderFiles(expectedFolder);
    const std::map<std::string, std::string> actual = folderFiles(actualFolder);
    if (updating()) {
        // Removal comes before writing: where an old file "a" has become a folder holding "a/b",
        // creating that folder would fail while the file is still there.
        for (const auto& [name, bytes] : expected) {
            if (!actual.count(name)) fs::remove(fs::path(expectedFolder) / name);
        }
        for (const auto& [name, bytes] : actual) writeBytes(fs::path(expectedFolder) / name, bytes);
        return ::testing::AssertionSuccess() << "rewrote " << expectedFolder;
    }
    std::ostringstream problems;
    // This pass finds missing and changed files; names found only in the actual folder need the
    // second pass.
    for (const auto& [name, bytes] : expected) {
        const auto found = actual.find(name);
        if (found == actual.end()) {
            problems << "missing: " << name << "\n";
        } else if (found->second != bytes) {
            problems << GoldenFile::unifiedDiff(bytes, found->second, "expected/" + name, "actual/" + name);
        }
    }
    for (const auto& [name, bytes] : actual) {
        if (!expected.count(name)) problems << "unexpected: " << name << "\n";
    }
    if (problems.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << expectedFolder << " differs (KELP_UPDATE_GOLDEN=1 rewrites it):\n"
                                         << problems.str();
}

// Files of the same name are overwritten, while other files already in the target stay.
void copyFolder(const std::string& from, const std::string& to) {
    fs::create_directories(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

}  // namespace testsupport
