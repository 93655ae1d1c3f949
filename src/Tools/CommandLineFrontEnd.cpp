#include "Tools/CommandLineFrontEnd.h"

#include "Logic/SourceFilesProcessor.h"
#include "Tools/Console.h"

int CommandLineFrontEnd::run(int argc, const char* const* argv) {
    VUNArgumentResolver resolver(argv, argc);
    if (!isValidParameters(resolver)) {
        PrintUsage();
        return 1;
    }
    NotifyAboutStartProcessing(resolver);
    // The values were checked above, so both are present here.
    SourceFilesProcessor::generateAttributeFactoriesIntoPath(*resolver.destinationPath(), *resolver.sourcePath());
    NotifyAboutFinishProcessing(resolver);
    return 0;
}

bool CommandLineFrontEnd::isValidParameters(VUNArgumentResolver& resolver) {
    using ExtendedAPI::isFolderAtPath;
    using ExtendedAPI::isNilOrEmpty;
    if (isNilOrEmpty(resolver.sourcePath())) {
        Console::writeLine(Text(u"ERROR: Path to source code was not specified"));
        return false;
    }
    if (isNilOrEmpty(resolver.destinationPath())) {
        Console::writeLine(Text(u"ERROR: Path to destination folder was not specified"));
        return false;
    }
    if (!isFolderAtPath(*resolver.sourcePath())) {
        Console::writeLine(Text(u"ERROR: Path to source code doesn't point to directory"));
        return false;
    }
    if (!isFolderAtPath(*resolver.destinationPath())) {
        Console::writeLine(Text(u"ERROR: Path to destination folder doesn't point to directory"));
        return false;
    }
    return true;
}

void CommandLineFrontEnd::NotifyAboutStartProcessing(VUNArgumentResolver& resolver) {
    Console::writeLine(Text(u"Start source code processing"));
    Console::writeLine(Text(u"Source code directory:") + resolver.sourcePath().value_or(Text(u"(null)")));
    Console::writeLine(Text(u"Directory for generated code:") + resolver.destinationPath().value_or(Text(u"(null)")));
    Console::writeLine(Text());
}

void CommandLineFrontEnd::NotifyAboutFinishProcessing(VUNArgumentResolver& /*resolver*/) {
    Console::writeLine(Text(u"Done"));
    Console::writeLine(Text());
}

void CommandLineFrontEnd::PrintUsage() {
    Console::writeLine(Text(u"Attribute\u2019s code generator."));
    Console::writeLine(Text(u"KELP Framework tool"));
    Console::writeLine(Text(u"Copyright (c) the KELP Framework authors. All rights reserved."));
    Console::writeLine(Text());
    Console::writeLine(Text(u"Usage:"));
    Console::writeLine(Text());
    Console::writeLine(Text(u"KELPAttributesCodeGenerator \u2013src=path to folder with source code "
                            u"\u2013dst=path to destination folder where need to create attributes code"));
    Console::writeLine(Text());
}
