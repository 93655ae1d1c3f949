// The processing driver: one run reads every source file below the source
// folder into one model of classes and protocols, then writes the generated
// files, the collector file, and removes stale generated files.
#pragma once

#include "APIExtensions/ExtendedAPI.h"

class SourceFilesProcessor final {
public:
    SourceFilesProcessor() = delete;

    // The whole run. Note the argument order: destination first, source second.
    static void generateAttributeFactoriesIntoPath(const Text& destinationPath, const Text& sourcePath);
};
