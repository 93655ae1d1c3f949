// Golden-file comparison for generated text.
//
// Expected files live below tests/golden/ and are compared byte for byte.
// With the environment variable KELP_UPDATE_GOLDEN set to a non-empty value
// the comparison rewrites the expected file instead (review the change with
// git diff before committing it). A mismatch is reported as a unified diff.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace GoldenFile {

std::filesystem::path goldenPath(const std::string& relativePath);

// The golden file's bytes; empty when it cannot be read.
std::string read(const std::string& relativePath);

::testing::AssertionResult matches(const std::string& relativePath, const std::string& actual);

// A unified diff (three lines of context) from `expected` to `actual`, or ""
// when they are equal.
std::string unifiedDiff(const std::string& expected, const std::string& actual, const std::string& expectedName,
                        const std::string& actualName);

}  // namespace GoldenFile
