// Writes the generated file of every annotated class of a run.
//
// Each class first receives what the protocols it adopts declare: their
// properties and methods are appended to its lists (shared, not copied, so
// they keep their protocol as holder and their generated names carry the
// protocol's name) and their attributes are folded into the class's own. Then
// the class's whole text is built and, when there is any, the class is marked
// as having generated code and its file is written, but only when the file on
// disk does not already hold exactly that text, so an unchanged project keeps
// every output file and its modification time.
//
// A class whose name cannot name a file in the destination folder (absent,
// empty, "(null)", ".", "..", or holding a "/" or a NUL) gets no file and no
// mark: a file "(null)+KLAttributes.m" would be listed in the collector and
// then removed again as stale, and a "/" would reach outside the folder.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "APIExtensions/ExtendedAPI.h"

class ClassModel;
class ProtocolModel;

class MainAttributesCodeGenerator final {
public:
    MainAttributesCodeGenerator() = delete;

    // Folds adopted protocols into each class, sets `hasGeneratedCode` and
    // writes the changed generated files into `directory`. Protocol lookup is
    // by an index built once, so the cost grows with what is written, not
    // with classes times protocols. Folding runs on the calling thread in
    // class order (a fold can change attribute models that later classes
    // share); building and writing the files is spread over `threadCount`
    // threads, with the same result.
    static void generateFilesForClasses(const std::vector<std::shared_ptr<ClassModel>>& classes,
                                        const std::vector<std::shared_ptr<ProtocolModel>>& protocols,
                                        const Text& directory, unsigned threadCount = 1);

    // What generateFilesForClasses would write, without touching a file: the
    // same folding and marking, then each class with a usable file name and
    // its text ("" when it has no code), in class order. For tools and
    // fuzzing, which must not reach the file system.
    static std::vector<std::pair<ClassModel*, Text>> generateTextsForClasses(
        const std::vector<std::shared_ptr<ClassModel>>& classes,
        const std::vector<std::shared_ptr<ProtocolModel>>& protocols);

    // The generated file name of the class: its name followed by the suffix.
    static Text attrFileNameForClassModel(const ClassModel& model);

    // True when the class's name can name its generated file in the
    // destination folder and nowhere else.
    static bool hasUsableFileName(const ClassModel& model);
};
