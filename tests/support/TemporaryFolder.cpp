/*
 * Makes a uniquely named folder with mkdtemp, resolves the relative names given to the other
 * methods under it, and deletes the tree when the object dies. The methods that create entries
 * first make the missing parent folders, so a test can call them in whatever order it likes.
 * Deletion and existence checks use lstat, so they act on a link itself and not on what it points
 * to.
 */
#include "support/TemporaryFolder.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace testsupport {

namespace {

void makeFolders(const std::string& path) {
    // The search starts at 1 so that the leading slash of an absolute path yields no empty prefix.
    // For /tmp/a/b the prefixes are /tmp, /tmp/a and, once find returns npos, the whole path,
    // which ends the loop. A folder that exists already just makes mkdir fail, and that result is
    // ignored.
    for (size_t slash = path.find('/', 1); ; slash = path.find('/', slash + 1)) {
        const std::string prefix = path.substr(0, slash);
        ::mkdir(prefix.c_str(), 0755);
        if (slash == std::string::npos) break;
    }
}

std::string parentOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/kelp-test-XXXXXX";
    // mkdtemp overwrites the six X characters in place, so it gets a writable, null-terminated
    // copy, while pattern stays intact for the error message.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("mkdtemp failed for " + pattern);
    _path = buffer.data();
}

TemporaryFolder::~TemporaryFolder() { removeRecursively(_path); }

std::string TemporaryFolder::pathOf(std::string_view relative) const { return _path + "/" + std::string(relative); }

std::string TemporaryFolder::writeFile(std::string_view relative, std::string_view bytes) const {
    const std::string path = pathOf(relative);
    makeFolders(parentOf(path));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::string TemporaryFolder::makeFolder(std::string_view relative) const {
    const std::string path = pathOf(relative);
    makeFolders(path);
    return path;
}

std::string TemporaryFolder::makeLink(std::string_view target, std::string_view relative) const {
    const std::string path = pathOf(relative);
    makeFolders(parentOf(path));
    if (::symlink(std::string(target).c_str(), path.c_str()) != 0) {
        throw std::runtime_error("symlink failed for " + path);
    }
    return path;
}

std::string TemporaryFolder::read(const std::string& name) const { return readFileBytes(pathOf(name)); }

bool TemporaryFolder::exists(const std::string& name) const { return entryExists(pathOf(name)); }

std::vector<std::string> TemporaryFolder::entries(const std::string& subfolder) const {
    std::vector<std::string> names;
    const std::string folderPath = subfolder.empty() ? _path : pathOf(subfolder);
    if (DIR* folder = ::opendir(folderPath.c_str())) {
        while (const dirent* entry = ::readdir(folder)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        ::closedir(folder);
    }
    // readdir promises no order; sorting lets a test compare the result with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

std::string readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool entryExists(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

void removeRecursively(const std::string& path) {
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0) return;
    // Links leave here, before the chmod below, which would follow them and change the permissions
    // of the target.
    if (!S_ISDIR(info.st_mode)) {
        ::unlink(path.c_str());
        return;
    }
    ::chmod(path.c_str(), 0700);
    // The names are collected before anything is deleted, so the folder does not change while
    // readdir walks it and no directory stream stays open during the recursion. The children go
    // first because rmdir removes only an empty folder.
    std::vector<std::string> names;
    if (DIR* folder = ::opendir(path.c_str())) {
        while (const dirent* entry = ::readdir(folder)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        ::closedir(folder);
    }
    for (const std::string& name : names) removeRecursively(path + "/" + name);
    ::rmdir(path.c_str());
}

}  // namespace testsupport
