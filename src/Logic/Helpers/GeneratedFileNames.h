// The names under which the tool's own output lands in the destination folder.
//
// A generated file is named after its class followed by the suffix; the
// collector file has one fixed name. The source scan leaves files with these
// names out, and stale removal recognises earlier output by the suffix, so the
// two constants are the whole contract between writing and cleaning up. They
// are plain UTF-16 literals rather than Text objects so that no static
// initialisation order can bite.
#pragma once

#include "APIExtensions/ExtendedAPI.h"

inline constexpr char16_t k_generatedFileNameSuffix[] = u"+KLAttributes.m";
inline constexpr char16_t k_collectorFileName[] = u"KELPGeneratedAttribute.m";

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
