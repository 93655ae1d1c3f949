/*
 * Compares generated text with a stored file and explains a mismatch as a unified diff. matches
 * reads the file and hands both texts to unifiedDiff, which splits them into lines, has editScript
 * align them and prints the changes in hunks. In update mode matches writes the text and succeeds
 * without comparing.
 */
#include "support/GoldenFile.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace GoldenFile {

namespace {

// Marks a last line without newline, so that it differs from the same line
// with one and the diff can say so.
const std::string kNoNewline = "\x1F<no newline>";

// A newline ends a line and does not start another, so "a\nb\n" gives two plain lines, "a\nb"
// gives "a" and a marked "b", and empty text gives no lines.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start) + kNoNewline);
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Takes the marker off again and puts the note on a line of its own, as diff does.
void printLine(std::ostringstream& out, char mark, const std::string& line) {
    if (line.size() >= kNoNewline.size() && line.compare(line.size() - kNoNewline.size(), kNoNewline.size(), kNoNewline) == 0) {
        out << mark << line.substr(0, line.size() - kNoNewline.size()) << "\n\\ No newline at end of file\n";
    } else {
        out << mark << line << "\n";
    }
}

enum class Step { keep, remove, add };

// Edit script by longest common subsequence; golden files are small.
std::vector<Step> editScript(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    const size_t n = a.size(), m = b.size();
    // common[i][j] is the length of the longest common subsequence of a from line i and b from
    // line j. The extra row and column stay 0 and stand for a text that is used up.
    std::vector<std::vector<uint32_t>> common(n + 1, std::vector<uint32_t>(m + 1, 0));
    // Filled from the end, because a cell needs its neighbours below and to the right. Testing
    // before the decrement lets the unsigned index reach 0 without wrapping.
    for (size_t i = n; i-- > 0;) {
        for (size_t j = m; j-- > 0;) {
            common[i][j] = a[i] == b[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
        }
    }
    // The walk forward follows the larger remaining count. Lines x, y against x, z give keep,
    // remove, add: after x both counts are 0, and the tie goes to the removal.
    std::vector<Step> steps;
    size_t i = 0, j = 0;
    while (i < n || j < m) {
        // Taking an equal pair at once never shortens the common subsequence.
        if (i < n && j < m && a[i] == b[j]) {
            steps.push_back(Step::keep);
            ++i, ++j;
        } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
            steps.push_back(Step::remove);  // removals first, as diff prints them
            ++i;
        } else {
            steps.push_back(Step::add);
            ++j;
        }
    }
    return steps;
}

}  // namespace

std::filesystem::path goldenPath(const std::string& relativePath) {
    return std::filesystem::path(KELP_SOURCE_DIR) / "tests" / "golden" / relativePath;
}

std::string read(const std::string& relativePath) {
    std::ifstream in(goldenPath(relativePath), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

::testing::AssertionResult matches(const std::string& relativePath, const std::string& actual) {
    const char* update = std::getenv("KELP_UPDATE_GOLDEN");
    if (update && *update) {
        const std::filesystem::path path = goldenPath(relativePath);
        // A new golden file may be the first one in its folder.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << actual;
        return ::testing::AssertionSuccess() << "rewrote " << path.string();
    }
    const std::string expected = read(relativePath);
    if (expected == actual) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "generated text differs from tests/golden/" << relativePath
                                         << " (set KELP_UPDATE_GOLDEN=1 to rewrite it):\n"
                                         << unifiedDiff(expected, actual, "tests/golden/" + relativePath,
                                                        "generated text");
}

std::string unifiedDiff(const std::string& expected, const std::string& actual, const std::string& expectedName,
                        const std::string& actualName) {
    // Without this, equal texts would still print the two header lines.
    if (expected == actual) return "";
    const std::vector<std::string> a = splitLines(expected), b = splitLines(actual);
    const std::vector<Step> steps = editScript(a, b);
    constexpr size_t context = 3;

    std::ostringstream out;
    out << "--- " << expectedName << "\n+++ " << actualName << "\n";
    // Positions in the script and in both texts, walked hunk by hunk.
    size_t index = 0;
    // Entry k counts the lines of each text used up before step k. The extra last entry holds the
    // totals, which the hunk header needs when a hunk reaches the end of the script.
    std::vector<size_t> lineInA(steps.size() + 1), lineInB(steps.size() + 1);
    for (size_t k = 0, i = 0, j = 0; k <= steps.size(); ++k) {
        lineInA[k] = i;
        lineInB[k] = j;
        if (k == steps.size()) break;
        // A removal uses a line of a only, an addition a line of b only, and a kept line one of
        // each.
        if (steps[k] != Step::add) ++i;
        if (steps[k] != Step::remove) ++j;
    }
    while (index < steps.size()) {
        while (index < steps.size() && steps[index] == Step::keep) ++index;
        if (index == steps.size()) break;
        // The test keeps the unsigned subtraction from wrapping when a change lies within the
        // first three steps.
        const size_t hunkStart = index > context ? index - context : 0;
        size_t hunkEnd = index;
        // Extend over changes separated by at most twice the context.
        for (size_t k = index; k < steps.size(); ++k) {
            // hunkEnd is one past the last change, so k - hunkEnd + 1 is the length of the current
            // run of kept lines. Six of them still join two changes; the seventh ends the hunk,
            // which keeps neighbouring hunks from overlapping.
            if (steps[k] != Step::keep) {
                hunkEnd = k + 1;
            } else if (k - hunkEnd + 1 > 2 * context) {
                break;
            }
        }
        hunkEnd = std::min(steps.size(), hunkEnd + context);
        out << "@@ -" << lineInA[hunkStart] + 1 << "," << lineInA[hunkEnd] - lineInA[hunkStart] << " +"
            << lineInB[hunkStart] + 1 << "," << lineInB[hunkEnd] - lineInB[hunkStart] << " @@\n";
        for (size_t k = hunkStart; k < hunkEnd; ++k) {
            switch (steps[k]) {
                case Step::keep:
                    printLine(out, ' ', a[lineInA[k]]);
                    break;
                case Step::remove:
                    printLine(out, '-', a[lineInA[k]]);
                    break;
                case Step::add:
                    printLine(out, '+', b[lineInB[k]]);
                    break;
            }
        }
        // The changes up to here are printed, so the search for the next one starts after the
        // trailing context.
        index = hunkEnd;
    }
    return out.str();
}

}  // namespace GoldenFile
