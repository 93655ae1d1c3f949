// A fresh folder under the system's temporary folder, removed with everything
// in it when the test ends.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "APIExtensions/ExtendedAPI.h"

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    Text text() const { return TextConversion::fromFileSystemBytes(_path.string()); }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

    // Whole-file helpers for checking what the code under test wrote.
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;
    // The entry names of the folder or of a subfolder, sorted.
    std::vector<std::string> entries(const std::string& subfolder = "") const;

private:
    std::filesystem::path _path;
};
