// Reads the head of a protocol declaration (the text after "@protocol") from
// the front of the work buffer into a new model: its name and, when the head
// names a superclass, the protocols in the angle brackets after it (a protocol
// head's own list, "@protocol Storable <Base>", is not part of it). Also tells
// a forward declaration ("@protocol Name;") by the ";" that follows the head
// and leaves protocol mode for it. ClassParser reads class heads, whose rules
// differ, and shares the reading of a protocol list.
//
// The head is copied into the model's modelDeclarationForParser and consumed
// from there piece by piece (name, then protocol list); what is left stays in
// the field. A keyword without a head after it gives a model with an absent
// name and protocol list, read from an empty head.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/Helpers/TextRange.h"

class CodeParseState;
class ProtocolModel;
class WorkCodeBuffer;

class ProtocolParser {
public:
    ProtocolParser() = delete;

    static std::shared_ptr<ProtocolModel> parseFrom(CodeParseState& state);
    // Fills `model` (a class model too) from the head at the front of the
    // state's work buffer and returns it.
    static std::shared_ptr<ProtocolModel> parseFrom(CodeParseState& state, std::shared_ptr<ProtocolModel> model);

    // The head at the very front of the buffer, cut from it; absent when the
    // buffer does not begin with one (only spaces may stand in front).
    static OptionalText extractProtocolDeclarationFromBuffer(WorkCodeBuffer& buffer);
    // The first word not directly after a "%", cut from the head copy.
    static OptionalText extractNameFromBuffer(WorkCodeBuffer& head);
    // The names in the first "<...>" of the head copy, which is cut up to it;
    // absent when there is none.
    static std::optional<std::vector<Text>> extractProtocolNamesFromBuffer(WorkCodeBuffer& head);

protected:
    // The names in the list at `list` ("<...>") of the text, split at the
    // commas; angle brackets and spaces are dropped, empty names stay.
    static std::vector<Text> protocolNamesIn(const Text& text, TextRange list);
};
