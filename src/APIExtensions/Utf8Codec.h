// UTF-8 decoding and comparison on the paths every run takes for every byte.
//
// A run decodes each source file once, and compares each generated text with
// the file already on disk and encodes the ones it writes. Source code and
// generated code are nearly all ASCII, so the loops handle sixteen ASCII
// units per step with SSE2, which every x86-64 processor has, and fall back
// to ICU's code point macros for everything else; the result is exactly that
// of the plain loops.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "APIExtensions/ExtendedAPI.h"

class Utf8Codec final {
public:
    Utf8Codec() = delete;

    // Decodes well-formed UTF-8 (no surrogates, no overlong forms, nothing
    // above U+10FFFF) into `out`; false, with `out` unspecified, when the
    // bytes are not well-formed. Fewer than 2^31 bytes.
    static bool decodeStrict(std::string_view bytes, Text& out);

    // The UTF-8 form of the text; a lone surrogate becomes U+FFFD.
    static std::string encode(const Text& text);

    enum class Comparison { same, different, undecided };

    // Whether `bytes` is exactly the UTF-8 form of `text`. A text holding a
    // lone surrogate (met before the first difference) has no UTF-8 form;
    // that is "undecided".
    static Comparison compare(const Text& text, std::string_view bytes);
};
