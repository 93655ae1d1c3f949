// Comparing a whole output folder with a folder of expected files.
//
// The run's output is a set of files; a golden case holds the expected set.
// Both the names and every byte must agree. With KELP_UPDATE_GOLDEN set the
// expected folder is rewritten from the actual one instead (files that are no
// longer produced are removed; a ".gitkeep" is left alone).
#pragma once

#include <map>
#include <string>

#include <gtest/gtest.h>

namespace testsupport {

// Every regular file below the folder, by relative path, with its bytes.
std::map<std::string, std::string> folderFiles(const std::string& folder);

::testing::AssertionResult folderMatches(const std::string& expectedFolder, const std::string& actualFolder);

// Copies every file below `from` into `to`, making folders as needed.
void copyFolder(const std::string& from, const std::string& to);

}  // namespace testsupport
