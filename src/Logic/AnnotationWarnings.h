// The warnings of a run that locates annotations: one line for every
// annotation that reaches no generated code, in the order of the scanned
// files, then by line and column:
//
//   PATH:LINE:COLUMN: warning: KL_ATTRIBUTE(ClassName) reaches no generated code: REASON
//
// The parse records what it leaves out (LostAnnotation). What it keeps can
// still reach nothing: an annotation reaches generated code exactly when its
// origin is among those of the attribute models of a planned file's folded
// class, since that is what the file's text is written from. Whatever else
// the merged models hold is on a protocol that no class adopts, or on a
// class whose name cannot name a file.
#pragma once

#include <vector>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/DataModels/LostAnnotation.h"
#include "Logic/GenerationPlan.h"

class ClassModelsContainer;
class ProtocolModelsContainer;

class AnnotationWarnings final {
public:
    AnnotationWarnings() = delete;

    // Every located annotation of the merged models that the plan does not
    // reach, together with the ones the parse left out, sorted by origin;
    // the models are read on up to `threadCount` threads.
    static std::vector<LostAnnotation> lostAnnotations(const GenerationPlan& plan, const ClassModelsContainer& classes,
                                                       const ProtocolModelsContainer& protocols,
                                                       std::vector<LostAnnotation> leftOutByParse,
                                                       unsigned threadCount = 1);

    // The warning line of one annotation; `path` is its file as the run
    // names it.
    static Text warningLine(const LostAnnotation& lost, const Text& path);

    // The REASON part of the line.
    static Text reasonText(const LostAnnotation& lost);
};
