// The generated files of a run's classes, computed apart from touching the
// destination folder.
//
// Each class's file is written from the class as its file sees it
// (its folded view): the class's own members, then the properties and
// methods of each protocol it adopts (shared, so they keep their protocol as
// holder and their generated names carry the protocol's name), the
// protocols' attributes folded into the class's own. That view is built for
// the text alone, with lists and attribute models of its own: the models of
// the run, which protocols share among the classes that adopt them, are never
// changed, so the result does not depend on the order in which classes are
// handled and each class can be handled on any thread.
//
// Two more things make the file right where it is compiled and run. Within a
// section, elements that the factory would enter under one key (a property a
// class and its protocol both declare, or `#if`/`#else` branches declaring
// one property twice) become one element under the class's own name, the
// protocols' attributes first and the class's own last, so that the class's
// values win: two entries under one key would let the later one silently
// replace the earlier at run time. And a class whose primary declaration was
// read from a header imports that header, so that a class implemented where
// the tool does not read (an Objective-C++ file, a library) still compiles.
//
// A class whose name cannot name a file in the destination folder (absent,
// empty, ".", "..", or holding a "/" or a NUL) gets no file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "APIExtensions/ExtendedAPI.h"

class ClassModel;
class ProtocolModel;

class MainAttributesCodeGenerator final {
public:
    MainAttributesCodeGenerator() = delete;

    // One generated file: the class it belongs to, its name in the
    // destination folder, and the class as its file sees it (a new model that
    // shares the unchanged members and attribute models of the class and of
    // the protocols it adopts, and owns the lists, merged elements and folded
    // attribute models made for the text), from which its text is written
    // when it is asked for: a run that held the text of every
    // file at once would hold as much again as it generates.
    struct GeneratedFile {
        const ClassModel* classModel = nullptr;
        Text fileName;
        std::shared_ptr<const ClassModel> foldedClass;
        // The file's text as UTF-8, written anew at each call.
        std::string bytes() const;
    };

    // The generated file of every class that yields text, in class order,
    // each class folded on up to `threadCount` threads with the same result
    // as on one. Reads the models and changes none of them.
    static std::vector<GeneratedFile> generateFilesForClasses(const std::vector<std::shared_ptr<ClassModel>>& classes,
                                                              const std::vector<std::shared_ptr<ProtocolModel>>& protocols,
                                                              unsigned threadCount = 1);

    // The generated file name of the class: its name followed by the suffix.
    static Text attrFileNameForClassModel(const ClassModel& model);
};
