// A fresh folder for one test, removed with everything below it when the
// object goes out of scope.
//
// Paths are plain byte strings, so a test can make entries whose names are not
// valid UTF-8. Removal never follows a symbolic link (a link is removed, not
// its target) and first gives folders back the permissions a test may have
// taken away, so an unreadable folder is cleaned up too.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "APIExtensions/ExtendedAPI.h"

namespace testsupport {

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // Absolute path of the folder, without a trailing "/".
    const std::string& path() const { return _path; }
    // path() + "/" + relative.
    std::string pathOf(std::string_view relative) const;

    // Writes `bytes` to the file (its folders are made as needed) and returns its path.
    std::string writeFile(std::string_view relative, std::string_view bytes) const;
    // Makes the folder and its parents; returns its path.
    std::string makeFolder(std::string_view relative) const;
    // Makes a symbolic link at `relative` whose content is `target` as given.
    std::string makeLink(std::string_view target, std::string_view relative) const;

    // The folder's path as the tool's text type (bytes carried by surrogate escape).
    Text text() const { return TextConversion::fromFileSystemBytes(_path); }
    std::filesystem::path operator/(const std::string& name) const { return std::filesystem::path(_path) / name; }
    // Whole-file helpers for checking what the code under test wrote.
    void write(const std::string& name, const std::string& bytes) const { writeFile(name, bytes); }
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;
    // The entry names of the folder or of a subfolder, sorted.
    std::vector<std::string> entries(const std::string& subfolder = "") const;

private:
    std::string _path;
};

// The whole content of a file; empty when it cannot be read.
std::string readFileBytes(const std::string& path);
// True when something (a dangling link included) is at the path.
bool entryExists(const std::string& path);
// Removes the entry and, for a folder, everything below it; links are not followed.
void removeRecursively(const std::string& path);

}  // namespace testsupport
