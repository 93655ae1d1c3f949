/*
 * Turns the paths of a run into the text of two file lists and of a make rule. Each public
 * function first brings its paths into absolute, ordered form and gives up, with a failure and no
 * bytes, if one of them holds a line break. The lists then shorten the paths below the root, while
 * the dependency file escapes them instead. All of this works on file system bytes, and the result
 * is returned as text, not written to disk.
 */
#include "Logic/BuildFileLists.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace {

std::string workingFolderBytes() {
    std::string buffer(PATH_MAX, '\0');
    for (;;) {
        // Building from c_str() ends the result at the terminator getcwd wrote and drops the
        // unused rest of the buffer.
        if (::getcwd(buffer.data(), buffer.size()) != nullptr) return std::string(buffer.c_str());
        // ERANGE means the buffer is too small, so it is doubled and the call repeated; any other
        // error falls back to the root folder.
        if (errno != ERANGE) return "/";
        buffer.resize(buffer.size() * 2);
    }
}

bool isAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

// Absolute, with "." and ".." folded and no doubled "/", on the bytes; a
// relative path is taken from `workingFolder`.
std::string absoluteBytes(const std::string& path, const std::string& workingFolder) {
    const std::string joined = isAbsolute(path) ? path : workingFolder + "/" + path;
    std::vector<std::string> parts;
    size_t start = 0;
    // For "../b//c" in "/w" the pieces are "", "w", "..", "b", "", "c", which leaves "/b/c". After
    // the last piece `start` is size() + 1, which ends the loop.
    while (start <= joined.size()) {
        size_t end = joined.find('/', start);
        if (end == std::string::npos) end = joined.size();
        const std::string part = joined.substr(start, end - start);
        if (part == "..") {
            // At the root there is nothing to go up from, so "/../a" becomes "/a".
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string result;
    for (const std::string& part : parts) result += "/" + part;
    return result.empty() ? "/" : result;
}

bool holdsLineBreak(const std::string& bytes) { return bytes.find_first_of("\n\r") != std::string::npos; }

// The list entry of a path: relative to the root behind "$(SRCROOT)/" when it
// lies below the root, else absolute.
std::string listEntry(const std::string& absolute, const std::string& root) {
    if (!root.empty()) {
        // The closing slash keeps siblings out: root "/a/b" gives "/a/b/", which does not match
        // "/a/bc/d". The root "/" already ends in one.
        const std::string prefix = root == "/" ? root : root + "/";
        // A path equal to the prefix, as "/" under the root "/", would leave nothing behind
        // "$(SRCROOT)/" and stays absolute.
        if (absolute.compare(0, prefix.size(), prefix) == 0 && absolute.size() > prefix.size()) {
            return "$(SRCROOT)/" + absolute.substr(prefix.size());
        }
    }
    return absolute;
}

std::string makeEscaped(const std::string& path) {
    std::string escaped;
    for (const char c : path) {
        if (c == '$') {
            escaped += "$$";
        } else if (c == ' ' || c == '#') {
            escaped += '\\';
            escaped += c;
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// When `failure` is not empty, `absolute` holds just the paths before the bad one and must not be
// used.
struct Paths {
    std::vector<std::string> absolute;
    std::string failure;
};

Paths absolutePaths(const std::vector<Text>& paths) {
    Paths result;
    // Asked of the system once, and only when a path is relative.
    std::string workingFolder;
    for (const Text& path : paths) {
        const std::string given = TextConversion::fileSystemBytes(path);
        // An empty string marks the folder as not asked for yet.
        if (!isAbsolute(given) && workingFolder.empty()) workingFolder = workingFolderBytes();
        const std::string bytes = absoluteBytes(given, workingFolder);
        // Tested on the joined path, so a line break in the working folder's name counts too.
        if (holdsLineBreak(bytes)) {
            result.failure = "a path holds a line break: " + TextConversion::toUtf8(path);
            return result;
        }
        result.absolute.push_back(bytes);
    }
    return result;
}

// Every entry ends in a line break, the last one included; no entries give an empty text, which is
// not a failure.
BuildFileLists::ListText listOf(const std::vector<std::string>& entries) {
    std::string text;
    for (const std::string& entry : entries) text += entry + "\n";
    return {text, ""};
}

std::string rootBytes(const OptionalText& fileListRoot) {
    // With an empty root, listEntry leaves every path absolute.
    if (ExtendedAPI::isNilOrEmpty(fileListRoot)) return "";
    return absoluteBytes(TextConversion::fileSystemBytes(*fileListRoot), workingFolderBytes());
}

// The source files as the lists name them: absolute, sorted by bytes, each once.
Paths inputPaths(const std::vector<Text>& sourceFiles) {
    Paths paths = absolutePaths(sourceFiles);
    // unique drops neighbours only, hence the sort before it. As the paths are already absolute,
    // "a.h" and "./a.h" become one entry.
    std::sort(paths.absolute.begin(), paths.absolute.end());
    paths.absolute.erase(std::unique(paths.absolute.begin(), paths.absolute.end()), paths.absolute.end());
    return paths;
}

// The generated files as the lists name them: absolute, the collector (the
// first) first, then the others sorted by bytes.
Paths outputPaths(const std::vector<Text>& generatedFiles) {
    Paths paths = absolutePaths(generatedFiles);
    // begin() + 1 does not exist in an empty vector, hence the test.
    if (!paths.absolute.empty()) std::sort(paths.absolute.begin() + 1, paths.absolute.end());
    return paths;
}

}  // namespace

BuildFileLists::ListText BuildFileLists::inputList(const std::vector<Text>& sourceFiles, const OptionalText& fileListRoot) {
    const Paths paths = inputPaths(sourceFiles);
    if (!paths.failure.empty()) return {"", paths.failure};
    const std::string root = rootBytes(fileListRoot);
    std::vector<std::string> entries;
    for (const std::string& path : paths.absolute) entries.push_back(listEntry(path, root));
    return listOf(entries);
}

BuildFileLists::ListText BuildFileLists::outputList(const std::vector<Text>& generatedFiles, const OptionalText& fileListRoot) {
    const Paths paths = outputPaths(generatedFiles);
    if (!paths.failure.empty()) return {"", paths.failure};
    const std::string root = rootBytes(fileListRoot);
    std::vector<std::string> entries;
    for (const std::string& path : paths.absolute) entries.push_back(listEntry(path, root));
    return listOf(entries);
}

BuildFileLists::ListText BuildFileLists::dependencyFile(const std::vector<Text>& generatedFiles,
                                                        const std::vector<Text>& sourceFiles) {
    const Paths outputs = outputPaths(generatedFiles);
    if (!outputs.failure.empty()) return {"", outputs.failure};
    const Paths inputs = inputPaths(sourceFiles);
    if (!inputs.failure.empty()) return {"", inputs.failure};
    std::string text;
    for (size_t index = 0; index < outputs.absolute.size(); ++index) {
        // All outputs are targets of one rule, continued over lines with a backslash. Outputs A
        // and B with input C give the lines "A \", "  B: \" and "  C".
        text += (index == 0 ? "" : " \\\n  ") + makeEscaped(outputs.absolute[index]);
    }
    text += ":";
    for (const std::string& input : inputs.absolute) text += " \\\n  " + makeEscaped(input);
    text += "\n";
    return {text, ""};
}
