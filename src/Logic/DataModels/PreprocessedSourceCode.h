// A text on its way through preprocessing and parsing, paired with the marker
// table that holds what was masked in it.
//
// `sourceCode` is absent until an entry point of the preprocessor (or a parser
// making a scratch record) sets it, so "not set" and "set to the empty text"
// stay apart; the passes edit it in place. The table is shared by reference:
// a scratch record may take a file's table so that markers of either record can
// be looked up and put back through the other. A record whose table has been
// set to null is left alone by every operation that needs a table.
#pragma once

#include <memory>

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/DataContainers/MetaMarkersContainer.h"

class PreprocessedSourceCode {
public:
    OptionalText sourceCode;
    std::shared_ptr<MetaMarkersContainer> metaMarkers = std::make_shared<MetaMarkersContainer>();
};
