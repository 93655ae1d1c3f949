// Where the tool's own output lands in the destination folder.
//
// A generated file is named after its class followed by k_generatedFileNameSuffix;
// the collector file has the one fixed name k_collectorFileName (both defined
// with the source scan, which leaves such files out). Stale removal recognises
// earlier output by the suffix, so these names are the whole contract between
// writing and cleaning up.
#pragma once

#include "APIExtensions/ExtendedAPI.h"
#include "Logic/Helpers/SourceFileHelper.h"

namespace GeneratedFileNames {

// The folder path joined with one more component, one "/" between them and no
// doubled separator when the folder already ends in "/". An empty folder gives
// the bare name.
inline Text pathInFolder(const Text& folder, const Text& fileName) {
    if (folder.isEmpty()) return fileName;
    Text path(folder);
    if (!path.endsWith(Text(u'/'))) path.append(char16_t(u'/'));
    return path.append(fileName);
}

}  // namespace GeneratedFileNames
