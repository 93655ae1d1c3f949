// Random short texts for differential tests: each text is a sequence of
// tokens drawn from a list, so that the characters a scanner cares about meet
// each other often. Seeded, so a failure names the seed and the case repeats.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "APIExtensions/ExtendedAPI.h"

namespace testsupport {

class RandomText {
public:
    RandomText(std::vector<std::u16string> tokens, uint32_t seed) : _tokens(std::move(tokens)), _engine(seed) {}

    Text next(int maxTokens) {
        std::uniform_int_distribution<int> countDistribution(0, maxTokens);
        std::uniform_int_distribution<size_t> tokenDistribution(0, _tokens.size() - 1);
        Text text;
        for (int count = countDistribution(_engine); count > 0; --count) {
            const std::u16string& token = _tokens[tokenDistribution(_engine)];
            text.append(token.data(), static_cast<int32_t>(token.size()));
        }
        return text;
    }

    std::mt19937& engine() { return _engine; }

private:
    std::vector<std::u16string> _tokens;
    std::mt19937 _engine;
};

// Readable form of a text for failure messages: UTF-8 with control characters,
// surrogates and other non-ASCII units written as \uXXXX.
inline std::string printable(const Text& text) {
    std::string out;
    for (int32_t i = 0; i < text.length(); ++i) {
        const char16_t unit = text.charAt(i);
        if (unit >= 0x20 && unit < 0x7F) {
            out.push_back(static_cast<char>(unit));
        } else {
            char buffer[8];
            snprintf(buffer, sizeof buffer, "\\u%04X", unsigned(unit));
            out.append(buffer);
        }
    }
    return out;
}

}  // namespace testsupport
