// Lets GoogleTest print texts as readable UTF-8 in failure messages instead
// of the bytes of the string object.
#pragma once

#include <ostream>

#include <unicode/unistr.h>

#include "support/RandomText.h"

U_NAMESPACE_BEGIN
inline void PrintTo(const UnicodeString& text, std::ostream* out) { *out << '"' << testsupport::printable(text) << '"'; }
U_NAMESPACE_END
