// Where the tool's own output lands in the destination folder, and how its
// files are told apart from everything else there.
//
// A generated file is named after its class followed by
// k_generatedFileNameSuffix; the collector file has the one fixed name
// k_collectorFileName. Stale removal recognises earlier output by the suffix,
// and the source scan leaves such files out, so these names are the whole
// contract between writing, cleaning up and reading back: every part of the
// tool that names or recognises an output file takes them from here.
#pragma once

#include "APIExtensions/ExtendedAPI.h"

// The ending of every generated file's name: the class name followed by it.
inline constexpr char16_t k_generatedFileNameSuffix[] = u"+KLAttributes.m";
// The name of the collector file.
inline constexpr char16_t k_collectorFileName[] = u"KELPGeneratedAttribute.m";

namespace GeneratedFileNames {

// The folder path joined with one more component, one "/" between them and no
// doubled separator when the folder already ends in "/". An empty folder gives
// the bare name.
Text pathInFolder(const Text& folder, const Text& fileName);

// The generated file name of a class: its name (an absent one formatted as
// "(null)") followed by the suffix, without folder.
Text generatedFileName(const OptionalText& className);

// True when a class of this name can have a generated file in the
// destination folder and nowhere else: not absent (whose file would be
// "(null)" and the suffix) or empty, not "." or "..", and holding neither "/"
// nor NUL (judged on the bytes the file system will see).
bool isUsableClassName(const OptionalText& className);

// The class a generated file name belongs to: the name with every occurrence
// of the suffix removed.
Text classNameOfGeneratedFile(const Text& fileName);

// True when a file name in the destination folder is a generated file's:
// it ends with the suffix (case-sensitive). The collector file is not one.
bool hasGeneratedFileSuffix(const Text& fileName);

// The collector file's name.
Text collectorFileName();

}  // namespace GeneratedFileNames
