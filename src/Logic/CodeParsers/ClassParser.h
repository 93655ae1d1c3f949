// Reads the head of a class declaration (the text after "@interface" or
// "@implementation") from the front of the work buffer into a new class model:
// its name, the protocols it adopts and its category, by the rules of
// DeclarationScanner::classHead. A class head records the protocol list that
// follows its name, its category or extension parentheses, or its superclass
// ("@interface Person () <Storable>" adopts Storable), and steps over generic
// parameter lists and a superclass's type arguments ("@interface Box<T> :
// Array<Text *> <Copying>" adopts Copying). The category must follow the name
// (or its generic list) directly: "Person(Extras)" names the category Extras,
// while in "Person (Extras)" there is none.
//
// The parts are read from the work buffer by the ranges the scanner found;
// the model's modelDeclarationForParser keeps what follows the last part read
// in the head. A keyword without a head after it gives a model with an absent
// name and protocol list, read from an empty head.
#pragma once

#include <memory>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/CodeParsers/ProtocolParser.h"

class ClassModel;

class ClassParser : public ProtocolParser {
public:
    ClassParser() = delete;

    // A head as read: the model, and whether the head is the class's primary
    // declaration, one with neither category nor extension parentheses
    // ("@interface Foo<T> : NSObject" is, "@interface Foo<T> ()" is not).
    struct Head {
        std::shared_ptr<ClassModel> model;
        bool isPrimaryDeclaration = false;
    };

    static Head parseHeadFrom(CodeParseState& state);
    static std::shared_ptr<ClassModel> parseFrom(CodeParseState& state);
    static std::shared_ptr<ClassModel> parseFrom(CodeParseState& state, std::shared_ptr<ClassModel> model);

private:
    // Fills the model from the head at the front of the work buffer, which
    // loses the head; true for a primary declaration.
    static bool fill(CodeParseState& state, ClassModel& model);
};
