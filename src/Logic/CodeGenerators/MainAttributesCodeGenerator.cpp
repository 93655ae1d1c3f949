#include "Logic/CodeGenerators/MainAttributesCodeGenerator.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "APIExtensions/Utf8Codec.h"
#include "Logic/CodeGenerators/ClassAttributesCodeGenerator.h"
#include "Logic/DataContainers/AttributeModelsContainer.h"
#include "Logic/DataModels/AttributeModel.h"
#include "Logic/DataModels/ClassModel.h"
#include "Logic/DataModels/FieldModel.h"
#include "Logic/DataModels/MethodModel.h"
#include "Logic/DataModels/PropertyModel.h"
#include "Logic/DataModels/ProtocolModel.h"
#include "Logic/Helpers/GeneratedFileNames.h"
#include "Logic/Helpers/OrderedParallelMap.h"

namespace {

// The first protocol model of each name.
using ProtocolIndex = std::unordered_map<Text, const ProtocolModel*, TextHash>;

ProtocolIndex indexProtocols(const std::vector<std::shared_ptr<ProtocolModel>>& protocols) {
    ProtocolIndex index;
    for (const std::shared_ptr<ProtocolModel>& protocol : protocols) {
        if (protocol && protocol->name.has_value()) index.try_emplace(*protocol->name, protocol.get());
    }
    return index;
}

// Adds copies of `source`'s attribute models to `target` the way
// addAttributeModelsFromContainer adds the models themselves: a model of a
// class type already there gives its customizers to that one. The copies
// belong to `target`, so folding changes no model that others hold.
void addAttributeCopies(AttributeModelsContainer& target, const AttributeModelsContainer& source) {
    for (const std::shared_ptr<AttributeModel>& attribute : source.attributeModels()) {
        if (attribute) target.addAttributeModel(std::make_shared<AttributeModel>(*attribute));
    }
}

bool hasAttributes(const AnnotatedElementModel& element) {
    return element.attributeModels && !element.attributeModels->attributeModels().empty();
}

// Whether two annotated elements of the list share a factory key: nearly
// never, so this is asked first, without making a text of any key.
template <class Member>
bool hasRepeatedKey(const std::vector<std::shared_ptr<Member>>& list) {
    std::vector<std::u16string_view> keys;
    for (const std::shared_ptr<Member>& member : list) {
        if (member && hasAttributes(*member)) keys.push_back(ExtendedAPI::formattedView(member->name));
    }
    // A short list is compared pair by pair; a long one through a set.
    constexpr size_t k_pairwiseLimit = 16;
    if (keys.size() <= k_pairwiseLimit) {
        for (size_t first = 0; first < keys.size(); ++first) {
            for (size_t second = first + 1; second < keys.size(); ++second) {
                if (keys[first] == keys[second]) return true;
            }
        }
        return false;
    }
    std::unordered_set<std::u16string_view> seen;
    for (const std::u16string_view key : keys) {
        if (!seen.insert(key).second) return true;
    }
    return false;
}

// Within one list, the annotated elements that share a factory key (the
// name as the factory writes it) become one element at the place of the
// first: a new model under `owner`, whose attributes are those of the
// members of other holders (the adopted protocols) first and then those of
// `owner`'s own members, each group in list order. Other elements stay.
template <class Member>
void mergeElementsOfOneKey(std::vector<std::shared_ptr<Member>>& list, const ProtocolModel& ownMembersHolder,
                           ProtocolModel* owner) {
    if (!hasRepeatedKey(list)) return;
    std::unordered_map<Text, size_t, TextHash> occurrences;
    for (const std::shared_ptr<Member>& member : list) {
        if (member && hasAttributes(*member)) ++occurrences[ExtendedAPI::formatted(member->name)];
    }
    // Per repeated key, the merged element and the members it stands for in
    // list order, whose attributes are folded in once the list is walked.
    struct Group {
        std::shared_ptr<Member> element;
        std::vector<const Member*> members;
    };
    std::unordered_map<Text, Group, TextHash> groups;
    std::vector<std::shared_ptr<Member>> result;
    result.reserve(list.size());
    for (const std::shared_ptr<Member>& member : list) {
        if (!member || !hasAttributes(*member)) {
            result.push_back(member);
            continue;
        }
        const Text key = ExtendedAPI::formatted(member->name);
        if (occurrences[key] == 1) {
            result.push_back(member);
            continue;
        }
        Group& group = groups[key];
        if (!group.element) {
            group.element = std::make_shared<Member>(*member);
            group.element->holder = owner;
            group.element->attributeModels = std::make_shared<AttributeModelsContainer>();
            result.push_back(group.element);
        }
        group.members.push_back(member.get());
    }
    for (auto& [key, group] : groups) {
        AttributeModelsContainer& attributes = *group.element->attributeModels;
        for (const Member* member : group.members) {
            if (member->holder != &ownMembersHolder) addAttributeCopies(attributes, *member->attributeModels);
        }
        for (const Member* member : group.members) {
            if (member->holder == &ownMembersHolder) addAttributeCopies(attributes, *member->attributeModels);
        }
    }
    list = std::move(result);
}

// The last path component of an import target ("\"Kit/Foo.h\"", "<Kit/Foo.h>").
Text importedFileName(const Text& target) {
    Text inner(target);
    if (inner.length() >= 2 && ((inner.startsWith(u"\"") && inner.endsWith(u"\"")) ||
                                (inner.startsWith(u"<") && inner.endsWith(u">")))) {
        inner = Text(inner, 1, inner.length() - 2);
    }
    const int32_t slash = inner.lastIndexOf(char16_t(u'/'));
    return slash < 0 ? inner : Text(inner, slash + 1);
}

// The class's header, imported after all recorded imports when the class's
// primary declaration was read from a header none of them names.
void importDeclaringHeader(ClassModel& folded) {
    if (!folded.interfaceFilePath.has_value() || !folded.interfaceFilePath->endsWith(u".h")) return;
    const Text header = importedFileName(*folded.interfaceFilePath);
    for (const Text& target : folded.filesToImport) {
        if (importedFileName(target) == header) return;
    }
    folded.filesToImport.push_back(Text(u"\"").append(header).append(u"\""));
}

// The protocols the class adopts that a protocol model stands for, in the
// order of its list, each once.
std::vector<const ProtocolModel*> adoptedProtocolModels(const ClassModel& model, const ProtocolIndex& protocols) {
    std::vector<const ProtocolModel*> adopted;
    for (const Text& protocolName : model.adoptedProtocols()) {
        const auto found = protocols.find(protocolName);
        if (found == protocols.end()) continue;
        if (std::find(adopted.begin(), adopted.end(), found->second) == adopted.end()) adopted.push_back(found->second);
    }
    return adopted;
}

std::shared_ptr<ClassModel> foldClass(const ClassModel& model, const ProtocolIndex& protocols) {
    // Only what the generators read: the head's other parts stay behind.
    auto folded = std::make_shared<ClassModel>();
    folded->name = model.name;
    folded->filesToImport = model.filesToImport;
    folded->interfaceFilePath = model.interfaceFilePath;
    folded->attributeModels = model.attributeModels;
    folded->fieldsList = model.fieldsList;
    folded->propertiesList = model.propertiesList;
    folded->methodsList = model.methodsList;
    std::shared_ptr<AttributeModelsContainer> attributes;
    for (const ProtocolModel* protocol : adoptedProtocolModels(model, protocols)) {
        folded->propertiesList.insert(folded->propertiesList.end(), protocol->propertiesList.begin(), protocol->propertiesList.end());
        folded->methodsList.insert(folded->methodsList.end(), protocol->methodsList.begin(), protocol->methodsList.end());
        if (!protocol->attributeModels || protocol->attributeModels->attributeModels().empty()) continue;
        if (!attributes) {
            attributes = std::make_shared<AttributeModelsContainer>();
            if (model.attributeModels) addAttributeCopies(*attributes, *model.attributeModels);
        }
        addAttributeCopies(*attributes, *protocol->attributeModels);
    }
    if (attributes) folded->attributeModels = std::move(attributes);
    mergeElementsOfOneKey(folded->fieldsList, model, folded.get());
    mergeElementsOfOneKey(folded->propertiesList, model, folded.get());
    mergeElementsOfOneKey(folded->methodsList, model, folded.get());
    importDeclaringHeader(*folded);
    return folded;
}

}  // namespace

std::vector<MainAttributesCodeGenerator::GeneratedFile> MainAttributesCodeGenerator::generateFilesForClasses(
    const std::vector<std::shared_ptr<ClassModel>>& classes, const std::vector<std::shared_ptr<ProtocolModel>>& protocols,
    unsigned threadCount) {
    const ProtocolIndex protocolIndex = indexProtocols(protocols);
    std::vector<const ClassModel*> candidates;
    for (const std::shared_ptr<ClassModel>& model : classes) {
        if (model && GeneratedFileNames::isUsableClassName(model->name)) candidates.push_back(model.get());
    }
    std::vector<GeneratedFile> files;
    struct NoScratch {};
    OrderedParallelMap::run<NoScratch>(
        candidates.size(), threadCount,
        [&](NoScratch&, size_t index) {
            GeneratedFile file;
            file.classModel = candidates[index];
            file.foldedClass = foldClass(*candidates[index], protocolIndex);
            return file;
        },
        [&files](size_t, GeneratedFile&& file) {
            if (!ClassAttributesCodeGenerator::yieldsCode(*file.foldedClass)) return;
            file.fileName = attrFileNameForClassModel(*file.classModel);
            files.push_back(std::move(file));
        });
    return files;
}

std::string MainAttributesCodeGenerator::GeneratedFile::bytes() const {
    if (!foldedClass) return std::string();
    return Utf8Codec::encode(ClassAttributesCodeGenerator::shared().generateCodeForClassModel(*foldedClass));
}

Text MainAttributesCodeGenerator::attrFileNameForClassModel(const ClassModel& model) {
    return GeneratedFileNames::generatedFileName(model.name);
}
