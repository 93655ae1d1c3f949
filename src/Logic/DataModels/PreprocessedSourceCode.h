// A text on its way through preprocessing and parsing, paired with the marker
// table that holds what was masked in it.
//
// `sourceCode` is absent until an entry point of the preprocessor (or a parser
// making a scratch record) sets it, so "not set" and "set to the empty text"
// stay apart; the passes edit it in place. The table is shared by reference:
// a scratch record may take a file's table so that markers of either record can
// be looked up and put back through the other. A record whose table has been
// set to null is left alone by every operation that needs a table.
//
// A record made to locate annotations also knows where each position of its
// text came from in the file (`positions`): every pass that edits the text
// keeps that map in step, and one that puts masked text back drops it. A
// file's record also keeps where its code-block fragments came from, so that
// a block's text, walked on its own, can be located as well.
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/DataContainers/MetaMarkersContainer.h"
#include "Logic/Helpers/PositionMap.h"

class PreprocessedSourceCode {
public:
    PreprocessedSourceCode() = default;
    PreprocessedSourceCode(OptionalText sourceCode, std::shared_ptr<MetaMarkersContainer> metaMarkers)
        : sourceCode(std::move(sourceCode)), metaMarkers(std::move(metaMarkers)) {}

    OptionalText sourceCode;
    std::shared_ptr<MetaMarkersContainer> metaMarkers = std::make_shared<MetaMarkersContainer>();
    std::optional<PositionMap> positions;
    std::shared_ptr<const FragmentOrigins> codeBlockOrigins;
};
