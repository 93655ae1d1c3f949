#include "support/TemporaryFolder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelp-test-XXXXXX").string();
    if (::mkdtemp(pattern.data())) _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    if (_path.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TemporaryFolder::write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(_path / name, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string TemporaryFolder::read(const std::string& name) const {
    std::ifstream in(_path / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool TemporaryFolder::exists(const std::string& name) const {
    std::error_code ignored;
    return std::filesystem::symlink_status(_path / name, ignored).type() != std::filesystem::file_type::not_found;
}

std::vector<std::string> TemporaryFolder::entries(const std::string& subfolder) const {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(_path / subfolder, ignored)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}
