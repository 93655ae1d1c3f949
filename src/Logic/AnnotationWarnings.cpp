/*
 * Finds the annotations of a run that end up in no generated file and words a warning for each.
 * The search is a set difference: origins found in the folded classes of the planned files are
 * gathered on one side, origins held by the merged classes and protocols on the other, and once
 * both are sorted a single walk keeps the candidates without a counterpart. Losses the parse
 * already recorded join the result before the last sort, after which repeated origins are removed.
 * The two text functions work on one finished result and need nothing from the search.
 */
#include "Logic/AnnotationWarnings.h"

#include <algorithm>
#include <string>

#include "Logic/DataContainers/ClassModelsContainer.h"
#include "Logic/DataContainers/ProtocolModelsContainer.h"
#include "Logic/DataModels/ClassModel.h"
#include "Logic/DataModels/FieldModel.h"
#include "Logic/DataModels/MethodModel.h"
#include "Logic/DataModels/PropertyModel.h"
#include "Logic/DataModels/ProtocolModel.h"
#include "Logic/Helpers/OrderedParallelMap.h"

namespace {

// Calls `visit` for every attribute model of the holder and of its members.
template <typename Visit>
void forEachAttribute(const ProtocolModel& holder, const std::vector<std::shared_ptr<FieldModel>>* fields,
                      Visit&& visit) {
    // An element may have no attribute container, and the container may hold null entries; both
    // are passed over, so `visit` gets a real model each time.
    const auto element = [&](const AnnotatedElementModel& model) {
        if (!model.attributeModels) return;
        for (const std::shared_ptr<AttributeModel>& attribute : model.attributeModels->attributeModels()) {
            if (attribute) visit(*attribute);
        }
    };
    element(holder);
    for (const std::shared_ptr<PropertyModel>& property : holder.propertiesList) {
        if (property) element(*property);
    }
    for (const std::shared_ptr<MethodModel>& method : holder.methodsList) {
        if (method) element(*method);
    }
    // Protocols are passed without a field list; the null pointer stands for that, so one walk
    // serves both kinds of holder.
    if (fields == nullptr) return;
    for (const std::shared_ptr<FieldModel>& field : *fields) {
        if (field) element(*field);
    }
}

}  // namespace

std::vector<LostAnnotation> AnnotationWarnings::lostAnnotations(const GenerationPlan& plan,
                                                                const ClassModelsContainer& classes,
                                                                const ProtocolModelsContainer& protocols,
                                                                std::vector<LostAnnotation> leftOutByParse,
                                                                unsigned threadCount) {
    // Every annotation the plan's files are written from, and every one of
    // the merged models with what to say if it is not among them; both lists
    // sorted, so one walk tells which are not. The models are read in chunks
    // on several threads.
    struct Candidate {
        AnnotationOrigin origin;
        // Borrowed from the merged models, which outlive the search; it is read again only for a
        // candidate that proves lost.
        const AttributeModel* attribute;
        AnnotationLoss reason;
        // Set for a candidate found on a protocol, null for one on a class.
        const ProtocolModel* protocol;
    };
    // What one task hands back. A chunk of planned files fills just `reached`, a chunk of classes
    // or protocols just `candidates`.
    struct Chunk {
        std::vector<AnnotationOrigin> reached;
        std::vector<Candidate> candidates;
    };
    constexpr size_t k_chunk = 64;
    // Rounds up so that a partly filled last chunk counts: 130 entries give 193 / 64 = 3 chunks, 0
    // entries give 63 / 64 = 0.
    const auto chunks = [](size_t count) { return (count + k_chunk - 1) / k_chunk; };
    const std::vector<std::shared_ptr<ClassModel>>& classList = classes.classModels();
    const std::vector<std::shared_ptr<ProtocolModel>>& protocolList = protocols.protocolModels();
    const size_t fileChunks = chunks(plan.generatedFiles.size());
    const size_t classChunks = chunks(classList.size());
    const size_t protocolChunks = chunks(protocolList.size());

    // One index range covers all the work: chunks of files first, then of classes, then of
    // protocols. With 2, 3 and 1 of them, index 4 is class chunk 2 and index 5 is protocol chunk
    // 0. Each call fills a Chunk of its own and only reads the shared lists.
    const auto produce = [&](size_t index) {
        Chunk chunk;
        const auto candidatesOf = [&](const ProtocolModel& holder, const std::vector<std::shared_ptr<FieldModel>>* fields,
                                      AnnotationLoss reason, const ProtocolModel* protocol) {
            forEachAttribute(holder, fields, [&](const AttributeModel& attribute) {
                // An attribute model can carry several origins; each is a candidate by itself, so
                // one can be lost while another is reached.
                for (const AnnotationOrigin& origin : attribute.origins) {
                    chunk.candidates.push_back({origin, &attribute, reason, protocol});
                }
            });
        };
        // The end is cut to the list's size for the last chunk: with 130 entries, chunk 2 covers
        // 128 up to but not including 130.
        const auto range = [](size_t chunkIndex, size_t count) {
            return std::pair(chunkIndex * k_chunk, std::min(count, (chunkIndex + 1) * k_chunk));
        };
        if (index < fileChunks) {
            const auto [from, to] = range(index, plan.generatedFiles.size());
            for (size_t i = from; i < to; ++i) {
                const auto& folded = plan.generatedFiles[i].foldedClass;
                if (!folded) continue;
                forEachAttribute(*folded, &folded->fieldsList, [&](const AttributeModel& attribute) {
                    chunk.reached.insert(chunk.reached.end(), attribute.origins.begin(), attribute.origins.end());
                });
            }
        } else if (index < fileChunks + classChunks) {
            const auto [from, to] = range(index - fileChunks, classList.size());
            for (size_t i = from; i < to; ++i) {
                if (const ClassModel* model = classList[i].get()) {
                    // The reason is attached before it is known whether the origin is reached; the
                    // walk below drops the candidate, reason included, if it is.
                    candidatesOf(*model, &model->fieldsList, AnnotationLoss::nameNotIdentifier, nullptr);
                }
            }
        } else {
            const auto [from, to] = range(index - fileChunks - classChunks, protocolList.size());
            for (size_t i = from; i < to; ++i) {
                if (const ProtocolModel* model = protocolList[i].get()) {
                    candidatesOf(*model, nullptr, AnnotationLoss::noAdoptingClass, model);
                }
            }
        }
        return chunk;
    };
    std::vector<AnnotationOrigin> reached;
    std::vector<Candidate> candidates;
    struct NoScratch {};
    OrderedParallelMap::run<NoScratch>(
        fileChunks + classChunks + protocolChunks, threadCount,
        [&](NoScratch&, size_t index) { return produce(index); },
        [&](size_t, Chunk&& chunk) {
            reached.insert(reached.end(), chunk.reached.begin(), chunk.reached.end());
            candidates.insert(candidates.end(), chunk.candidates.begin(), chunk.candidates.end());
        });
    // The walk below moves `next` forward only, so both lists must be in ascending order of
    // origin.
    std::sort(reached.begin(), reached.end());
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.origin < b.origin; });

    // The parse's records go in ahead of the walk's. The stable sort keeps that order among equal
    // origins and unique keeps the first, so for an origin found both ways the parse's reason is
    // the one reported.
    std::vector<LostAnnotation> lost = std::move(leftOutByParse);
    // With 2, 5 reached and candidates 2, 3, 5, 5, the walk matches 2, steps to 5, finds 3 lost,
    // then matches 5 twice: `next` stays where it is on a match, so repeated candidates are all
    // recognised.
    auto next = reached.begin();
    for (const Candidate& candidate : candidates) {
        while (next != reached.end() && *next < candidate.origin) ++next;
        if (next != reached.end() && *next == candidate.origin) continue;
        const Text protocolName = candidate.protocol ? candidate.protocol->name.value_or(Text()) : Text();
        lost.push_back({candidate.origin, candidate.attribute->classType.value_or(Text()), candidate.reason, protocolName});
    }
    // One line per annotation, however many ways led to it.
    std::stable_sort(lost.begin(), lost.end(),
                     [](const LostAnnotation& a, const LostAnnotation& b) { return a.origin < b.origin; });
    lost.erase(std::unique(lost.begin(), lost.end(),
                           [](const LostAnnotation& a, const LostAnnotation& b) { return a.origin == b.origin; }),
               lost.end());
    return lost;
}

Text AnnotationWarnings::reasonText(const LostAnnotation& lost) {
    switch (lost.reason) {
        case AnnotationLoss::nothingFollows: return Text(u"nothing follows it in this file");
        case AnnotationLoss::insideImplementation: return Text(u"inside @implementation, whose members are not read");
        case AnnotationLoss::outsideAnyHolder: return Text(u"its declaration is outside any class or protocol");
        case AnnotationLoss::forwardOrUnclosed:
            return Text(u"it is on a forward declaration or on a definition without @end");
        case AnnotationLoss::noAdoptingClass: return Text(u"no class adopts protocol ") + lost.protocolName;
        case AnnotationLoss::nameNotIdentifier: return Text(u"the declaration's name is not an identifier");
        case AnnotationLoss::classNameNotIdentifier: return Text(u"its class name is not an identifier");
        case AnnotationLoss::noArgumentList: return Text(u"no argument list follows");
    }
    // Reached only with a value that is none of the cases above; the warning then ends without a
    // reason.
    return Text();
}

Text AnnotationWarnings::warningLine(const LostAnnotation& lost, const Text& path) {
    const auto number = [](int32_t value) { return TextConversion::fromUtf8(std::to_string(value)); };
    return Text(path)
        .append(u':')
        .append(number(lost.origin.line))
        .append(u':')
        .append(number(lost.origin.column))
        .append(u": warning: KL_ATTRIBUTE(")
        .append(lost.className)
        .append(u") reaches no generated code: ")
        .append(reasonText(lost));
}
