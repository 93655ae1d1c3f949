/*
 * Turns a class name into an output file name and back by adding or removing one shared suffix,
 * and joins names to a folder.
 */
#include "Logic/Helpers/GeneratedFileNames.h"

#include <string>

namespace GeneratedFileNames {

Text pathInFolder(const Text& folder, const Text& fileName) {
    if (folder.isEmpty()) return fileName;
    Text path(folder);
    // Folders "/out" and "/out/" both give "/out/Foo" for the name "Foo".
    if (!path.endsWith(Text(u'/'))) path.append(char16_t(u'/'));
    return path.append(fileName);
}

Text generatedFileName(const OptionalText& className) {
    Text fileName = ExtendedAPI::formatted(className);
    return fileName.append(k_generatedFileNameSuffix);
}

bool isUsableClassName(const OptionalText& className) {
    if (ExtendedAPI::isNilOrEmpty(className)) return false;
    // A "/" or a NUL in the bytes would cut the path elsewhere.
    const std::string bytes = TextConversion::fileSystemBytes(*className);
    // Only these whole names are refused; "..a" passes.
    if (bytes == "." || bytes == "..") return false;
    return bytes.find('/') == std::string::npos && bytes.find('\0') == std::string::npos;
}

Text classNameOfGeneratedFile(const Text& fileName) {
    Text className(fileName);
    // A name without the suffix comes back unchanged, so the result alone does not tell whether
    // the file was a generated one.
    className.findAndReplace(Text(k_generatedFileNameSuffix), Text());
    return className;
}

bool hasGeneratedFileSuffix(const Text& fileName) { return fileName.endsWith(Text(k_generatedFileNameSuffix)); }

Text collectorFileName() { return Text(k_collectorFileName); }

}  // namespace GeneratedFileNames
