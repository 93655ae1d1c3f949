#pragma once

#include <string>

namespace testsupport {

// A header with one annotated class, "Alpha", for runs of the built tool that
// need a class whose output is known to come out.
inline const std::string kAlphaHeader =
    "#import <Foundation/Foundation.h>\n"
    "@interface Alpha : NSObject\n"
    "KL_ATTRIBUTE(KeyAttribute, key = @\"a\")\n"
    "@property (nonatomic) int a;\n"
    "@end\n";

}  // namespace testsupport
