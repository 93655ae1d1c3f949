#include "Logic/SourceFilesProcessor.h"

void SourceFilesProcessor::generateAttributeFactoriesIntoPath(const Text& /*destinationPath*/,
                                                              const Text& /*sourcePath*/) {
    // The stages are not built yet; a run does nothing between the banners.
}
