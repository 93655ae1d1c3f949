// A protocol declaration, and the shared part of every class model.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Logic/DataModels/AnnotatedElementModel.h"

class PropertyModel;
class MethodModel;

class ProtocolModel : public AnnotatedElementModel {
public:
    // Scratch text of the head parsers, consumed piece by piece.
    OptionalText modelDeclarationForParser;
    std::vector<std::shared_ptr<PropertyModel>> propertiesList;
    // Import targets with their delimiters: "<Kit/Kit.h>" or "\"Foo.h\"".
    std::vector<Text> filesToImport;
    // Adopted protocol names. The head parser replaces the list wholesale and
    // makes it absent when the head names none; read it through adoptedProtocols().
    std::optional<std::vector<Text>> protocolList = std::vector<Text>{};
    std::vector<std::shared_ptr<MethodModel>> methodsList;
    // Set by the generated-file writer when the class yields generated text.
    bool hasGeneratedCode = false;

    // The adopted protocols, an absent list reading as empty.
    const std::vector<Text>& adoptedProtocols() const {
        static const std::vector<Text> none;
        return protocolList.has_value() ? *protocolList : none;
    }
};
