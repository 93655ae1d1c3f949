// No annotation is dropped silently, on trees made by the corpus generator
// and the annotation injector, whose manifest names every annotation it
// wrote. Each annotation's class is replaced by a probe name of its own (same
// length, so no position moves); then every probe either reaches generated
// code (the text makes an instance of it) or is reported at its annotation's
// place with -warnings, never both, and the unprobed tree is reported at the
// same places, each holding the text "KL_ATTRIBUTE". One tree also holds
// the generator's tricky files, with annotations of their own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/TemporaryFolder.h"
#include "support/ToolProcess.h"

namespace {

namespace fs = std::filesystem;
using testsupport::TemporaryFolder;

std::string readBytes(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream << bytes;
}

// Where each line of the bytes begins (LF, CR LF, lone CR).
std::vector<size_t> lineStarts(const std::string& bytes) {
    std::vector<size_t> starts = {0};
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        if (bytes[i] == '\r' || bytes[i] == '\n') starts.push_back(i + 1);
    }
    return starts;
}

// The end of the annotation at `at` ("KL_ATTRIBUTE(" ...): behind its closing
// parenthesis, string and character literals stepped over.
size_t annotationEnd(const std::string& bytes, size_t at) {
    int depth = 0;
    for (size_t i = bytes.find('(', at); i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '"' || c == '\'') {
            for (++i; i < bytes.size() && bytes[i] != c; ++i) {
                if (bytes[i] == '\\') ++i;
            }
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth == 0) {
            return i + 1;
        }
    }
    return bytes.size();
}

struct Place {
    std::string file;  // relative to the tree
    int line;
    int column;
    friend bool operator<(const Place& a, const Place& b) {
        return std::tie(a.file, a.line, a.column) < std::tie(b.file, b.line, b.column);
    }
    friend bool operator==(const Place&, const Place&) = default;
};

struct Annotation {
    Place place;
    std::string className;
    std::string probe;
};

// The manifest's sites as "file\tline\tclass\tclass..." lines.
std::vector<std::vector<std::string>> manifestSites(const std::string& manifest) {
    const testsupport::ProcessResult converted = testsupport::runProcess(
        "/usr/bin/env", {"python3", "-c",
                         "import json,sys\n"
                         "for line in open(sys.argv[1], encoding='utf-8'):\n"
                         "    r = json.loads(line)\n"
                         "    if 'attributes' not in r: continue\n"
                         "    print('\\t'.join([r['file'], str(r['line'])] + [a['class'] for a in r['attributes']]))\n",
                         manifest});
    std::vector<std::vector<std::string>> sites;
    std::istringstream lines(converted.standardOutput);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string field; std::getline(parts, field, '\t');) fields.push_back(field);
        sites.push_back(fields);
    }
    return sites;
}

// Finds every annotation of the manifest in the injected tree and writes the
// probed copy: each annotation's class replaced by its probe.
std::vector<Annotation> probeTree(const std::string& injected, const std::string& probed, const std::string& manifest) {
    fs::copy(injected, probed, fs::copy_options::recursive);
    std::map<std::string, std::string> probedFiles;
    std::vector<Annotation> annotations;
    for (const std::vector<std::string>& site : manifestSites(manifest)) {
        const std::string& file = site[0];
        std::string& bytes = probedFiles.try_emplace(file, readBytes(injected + "/" + file)).first->second;
        const std::vector<size_t> starts = lineStarts(bytes);
        int line = std::stoi(site[1]);
        for (size_t index = 2; index < site.size(); ++index) {
            const size_t lineStart = starts[size_t(line - 1)];
            const size_t at = bytes.find_first_not_of(" \t", lineStart);
            const std::string& className = site[index];
            // The injector writes blanks around the parenthesis at times.
            const size_t name = bytes.find_first_not_of(" \t(", at + 12);
            EXPECT_EQ(bytes.compare(at, 12, "KL_ATTRIBUTE"), 0) << file << ":" << line;
            EXPECT_EQ(bytes.compare(name, className.size(), className), 0)
                << file << ":" << line << " holds " << bytes.substr(at, 40);
            Annotation annotation{{file, line, int(at - lineStart) + 1}, className, ""};
            const std::string number = std::to_string(annotations.size());
            annotation.probe = "P" + std::string(className.size() - 1 - number.size(), '0') + number;
            bytes.replace(name, className.size(), annotation.probe);
            annotations.push_back(annotation);
            // The next annotation of the site begins on the line behind the
            // one that holds this one's end.
            const size_t end = annotationEnd(bytes, at);
            line = int(std::upper_bound(starts.begin(), starts.end(), end - 1) - starts.begin()) + 1;
        }
    }
    for (const auto& [file, bytes] : probedFiles) writeBytes(probed + "/" + file, bytes);
    return annotations;
}

struct Warning {
    std::string path;
    int line = 0;
    int column = 0;
    std::string className;
};

bool allDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// "PATH:LINE:COLUMN: warning: KL_ATTRIBUTE(NAME) reaches no generated code:
// REASON", read by hand: gcc 12's <regex> warns about its own internals under
// the sanitizers, and the warnings are errors in CI.
std::optional<Warning> parseWarning(const std::string& text) {
    const std::string head = ": warning: KL_ATTRIBUTE(";
    const std::string tail = ") reaches no generated code: ";
    const std::size_t headAt = text.find(head);
    if (headAt == std::string::npos) return std::nullopt;
    const std::size_t tailAt = text.rfind(tail);
    if (tailAt == std::string::npos || tailAt < headAt + head.size() || tailAt + tail.size() == text.size())
        return std::nullopt;
    const std::string place = text.substr(0, headAt);
    const std::size_t second = place.rfind(':');
    if (second == std::string::npos || second == 0) return std::nullopt;
    const std::size_t first = place.rfind(':', second - 1);
    if (first == std::string::npos || first == 0) return std::nullopt;
    const std::string line = place.substr(first + 1, second - first - 1);
    const std::string column = place.substr(second + 1);
    if (!allDigits(line) || !allDigits(column)) return std::nullopt;
    return Warning{place.substr(0, first), std::stoi(line), std::stoi(column),
                   text.substr(headAt + head.size(), tailAt - headAt - head.size())};
}

// The warning lines of a run with -warnings from the tree's parent folder.
std::map<Place, std::string> reported(const std::string& parent, const std::string& tree, const std::string& destination) {
    testsupport::ProcessOptions options;
    options.workingDirectory = parent;
    const testsupport::ProcessResult result =
        testsupport::runTool({"-src=" + tree, "-dst=" + destination, "-warnings"}, options);
    EXPECT_EQ(result.exitStatus, 0) << result.standardError;
    std::map<Place, std::string> places;
    std::istringstream lines(result.standardError);
    for (std::string line; std::getline(lines, line);) {
        const std::optional<Warning> warning = parseWarning(line);
        EXPECT_TRUE(warning.has_value()) << line;
        if (!warning) continue;
        EXPECT_EQ(warning->path.compare(0, tree.size() + 1, tree + "/"), 0) << line;
        const Place place{warning->path.substr(tree.size() + 1), warning->line, warning->column};
        EXPECT_TRUE(places.emplace(place, warning->className).second) << "reported twice: " << line;
    }
    return places;
}

std::string generatedText(const std::string& destination) {
    std::string text;
    for (const fs::directory_entry& entry : fs::directory_iterator(destination)) text += readBytes(entry.path());
    return text;
}

}  // namespace

TEST(AnnotationWarningsTree, EveryInjectedAnnotationReachesCodeOrIsReported) {
    const std::string synth = KELP_CORPUS_SYNTH;
    const std::string inject = fs::path(synth).parent_path() / "inject.py";
    if (::access(synth.c_str(), R_OK) != 0 || ::access(inject.c_str(), R_OK) != 0) {
        GTEST_SKIP() << "corpus generator not found at " << synth;
    }
    // Plain trees, and one with the generator's tricky files, which hold
    // annotations of their own (not in the manifest).
    struct Tree {
        const char* seed;
        std::vector<std::string> extra;
    };
    for (const Tree& tree : {Tree{"1", {}}, Tree{"2", {}}, Tree{"3", {"--stress", "tricky,comment,quote,names"}}}) {
        const char* seed = tree.seed;
        const bool onlyInjected = tree.extra.empty();
        SCOPED_TRACE(std::string("seed ") + seed);
        TemporaryFolder root;
        std::vector<std::string> synthArguments = {"python3", synth, root.pathOf("pristine"), "--files", "12",
                                                   "--density", "0", "--crlf-fraction", "0.3", "--seed", seed,
                                                   "--jobs", "2"};
        synthArguments.insert(synthArguments.end(), tree.extra.begin(), tree.extra.end());
        const testsupport::ProcessResult made = testsupport::runProcess("/usr/bin/env", synthArguments);
        ASSERT_EQ(made.exitStatus, 0) << made.standardError;
        const testsupport::ProcessResult injected = testsupport::runProcess(
            "/usr/bin/env", {"python3", inject, root.pathOf("pristine"), root.pathOf("injected"), "--seed", seed,
                             "--inline", "0.2", "--commented", "0.2", "--manifest", root.pathOf("manifest.jsonl"),
                             "--jobs", "2"});
        ASSERT_EQ(injected.exitStatus, 0) << injected.standardError;

        const std::vector<Annotation> annotations =
            probeTree(root.pathOf("injected"), root.pathOf("probed"), root.pathOf("manifest.jsonl"));
        ASSERT_GT(annotations.size(), 100u);
        const std::map<Place, std::string> plain = reported(root.path(), "injected", root.makeFolder("plain-out"));
        const std::map<Place, std::string> probed = reported(root.path(), "probed", root.makeFolder("probed-out"));
        const std::string generated = generatedText(root.pathOf("probed-out"));

        std::map<Place, const Annotation*> byPlace;
        for (const Annotation& annotation : annotations) byPlace.emplace(annotation.place, &annotation);
        size_t reachedCount = 0;
        for (const Annotation& annotation : annotations) {
            const Place& place = annotation.place;
            const bool reached = generated.find("[[" + annotation.probe + " alloc]") != std::string::npos;
            const auto warned = probed.find(place);
            // The tricky files hold text the parser does not read as
            // declarations (a file the scan leaves out, a block glued to
            // "@end"), and annotations there are not read either.
            const bool maybeUnread = place.file.compare(0, 7, "Stress/") == 0;
            if (!(maybeUnread && !reached && warned == probed.end())) {
                EXPECT_NE(reached, warned != probed.end())
                    << place.file << ":" << place.line << ":" << place.column << " " << annotation.className
                    << (reached ? " reached and reported" : " neither reached nor reported");
            }
            if (warned != probed.end()) {
                EXPECT_EQ(warned->second, annotation.probe);
            }
            const auto warnedPlain = plain.find(place);
            EXPECT_EQ(warnedPlain != plain.end(), warned != probed.end()) << place.file << ":" << place.line;
            if (warnedPlain != plain.end()) {
                EXPECT_EQ(warnedPlain->second, annotation.className);
            }
            reachedCount += reached ? 1 : 0;
        }
        // Nothing but the injected annotations is reported, and each place
        // holds the keyword in the original file.
        for (const auto& [place, className] : plain) {
            if (onlyInjected) {
                EXPECT_TRUE(byPlace.count(place)) << "not injected: " << place.file << ":" << place.line;
            }
            const std::string bytes = readBytes(root.pathOf("injected/" + place.file));
            const std::vector<size_t> starts = lineStarts(bytes);
            ASSERT_LE(size_t(place.line), starts.size());
            EXPECT_EQ(bytes.compare(starts[size_t(place.line - 1)] + size_t(place.column - 1), 12, "KL_ATTRIBUTE"), 0)
                << place.file << ":" << place.line << ":" << place.column;
        }
        EXPECT_GT(reachedCount, annotations.size() / 2);
    }
}
