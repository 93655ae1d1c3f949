// The fast UTF-8 paths must answer exactly what ICU's converters answer:
// random byte strings mixing long ASCII runs (the vector path), multi-byte
// sequences and ill-formed ones (overlong, surrogate, truncated, above U+10FFFF).

#include <random>
#include <string>

#include <gtest/gtest.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include "APIExtensions/Utf8Codec.h"

namespace {

// Checks three Utf8Codec operations by differential testing: strict decoding against
// u_strFromUTF8, comparison against a byte comparison with TextConversion::toUtf8, and encoding
// against a scalar loop. The tests glue randomly drawn tokens together, so sequences also meet and
// merge across token borders. Each test seeds its own engine with a constant, which makes a
// failing round repeatable with the same standard library.
const std::vector<std::string> kByteTokens = {
    "a", "abcdefghijklmnopq", "0123456789ABCDEF0123", "\n", " ", "\xC3\xA9", "\xE2\x80\x99", "\xF0\x9F\x98\x80",
    "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x80", "\x80", "\xFF", std::string(1, '\0')};

// Draws 0 to 12 tokens with repeats, so the result ranges from empty to 240 bytes. Neighbours may
// combine: "\xE2\x80" followed by "\x80" becomes the valid U+2000.
std::string randomBytes(std::mt19937& engine) {
    std::uniform_int_distribution<int> count(0, 12);
    std::uniform_int_distribution<size_t> token(0, kByteTokens.size() - 1);
    std::string bytes;
    for (int n = count(engine); n > 0; --n) bytes += kByteTokens[token(engine)];
    return bytes;
}

TEST(Utf8Codec, DecodeStrictAgreesWithIcu) {
    std::mt19937 engine(11);
    for (int round = 0; round < 20000; ++round) {
        const std::string bytes = randomBytes(engine);
        UErrorCode status = U_ZERO_ERROR;
        int32_t needed = 0;
        Text expected;
        // UTF-8 never decodes to more UTF-16 units than it has bytes (four bytes give two), so
        // this capacity suffices, with one unit for the terminator. The string must not be used
        // until releaseBuffer sets its length.
        char16_t* buffer = expected.getBuffer(static_cast<int32_t>(bytes.size()) + 1);
        u_strFromUTF8(buffer, static_cast<int32_t>(bytes.size()) + 1, &needed, bytes.data(),
                      static_cast<int32_t>(bytes.size()), &status);
        expected.releaseBuffer(U_SUCCESS(status) ? needed : 0);

        Text actual;
        const bool decoded = Utf8Codec::decodeStrict(bytes, actual);
        ASSERT_EQ(decoded, U_SUCCESS(status)) << "round " << round;
        // After a rejection only the verdict is compared, not what the output holds.
        if (decoded) {
            ASSERT_EQ(actual, expected) << "round " << round;
        }
    }
}

TEST(Utf8Codec, CompareAgreesWithEncoding) {
    std::mt19937 engine(12);
    const std::vector<std::u16string> unitTokens = {u"a", u"abcdefghijk", u"\u00E9", u"\u2019", u"\U0001F600",
                                                    u"\n", std::u16string(1, char16_t(0xD800)),
                                                    std::u16string(1, char16_t(0xDC80))};
    std::uniform_int_distribution<int> count(0, 10);
    std::uniform_int_distribution<size_t> token(0, unitTokens.size() - 1);
    for (int round = 0; round < 20000; ++round) {
        Text text;
        for (int n = count(engine); n > 0; --n) text.append(unitTokens[token(engine)].c_str());
        std::string bytes = TextConversion::toUtf8(text);
        // Sometimes the file differs: one byte changed, cut short or longer.
        switch (round % 4) {
            case 1:
                // Flipping the lowest bit always changes the byte but keeps the length, so a
                // length check alone cannot find the difference.
                if (!bytes.empty()) bytes[engine() % bytes.size()] ^= 0x01;
                break;
            case 2:
                if (!bytes.empty()) bytes.pop_back();
                break;
            case 3:
                bytes.push_back('x');
                break;
            default:
                break;
        }
        // Scanned on the assembled text, because the two surrogate tokens are not lone when D800
        // comes directly before DC80: together they are U+10080.
        bool hasLoneSurrogate = false;
        for (int32_t i = 0; i < text.length();) {
            const UChar32 c = text.char32At(i);
            if (U_IS_SURROGATE(c)) hasLoneSurrogate = true;
            i += U16_LENGTH(c);
        }
        const Utf8Codec::Comparison comparison = Utf8Codec::compare(text, bytes);
        if (hasLoneSurrogate) {
            // Never "same": a text with a lone surrogate has no UTF-8 form.
            ASSERT_NE(comparison, Utf8Codec::Comparison::same) << "round " << round;
        } else {
            // Encoded again rather than derived from the round number, since empty bytes stay
            // unchanged in cases 1 and 2 and must still compare as same.
            ASSERT_EQ(comparison == Utf8Codec::Comparison::same, bytes == TextConversion::toUtf8(text))
                << "round " << round;
            ASSERT_NE(comparison, Utf8Codec::Comparison::undecided) << "round " << round;
        }
    }
}

// Against the plain unit-by-unit form: runs of ASCII long enough for the
// vector path, broken by non-ASCII units, pairs and lone surrogates.
TEST(Utf8Codec, EncodeAgreesWithPlainLoop) {
    std::mt19937 engine(13);
    const std::vector<std::u16string> unitTokens = {u"a", u"abcdefghijklmnopqrstu", u"\u007F", u"\u0080", u"\u00E9",
                                                    u"\u2019", u"\U0001F600", std::u16string(1, char16_t(0xD800)),
                                                    std::u16string(1, char16_t(0xDFFF)), std::u16string(1, char16_t(0))};
    std::uniform_int_distribution<int> count(0, 12);
    std::uniform_int_distribution<size_t> token(0, unitTokens.size() - 1);
    for (int round = 0; round < 20000; ++round) {
        Text text;
        for (int n = count(engine); n > 0; --n) {
            const std::u16string& piece = unitTokens[token(engine)];
            // The explicit length keeps the zero unit, where a terminated append would stop.
            text.append(piece.data(), static_cast<int32_t>(piece.size()));
        }
        std::string expected;
        for (int32_t i = 0; i < text.length();) {
            UChar32 c = text.char32At(i);
            i += U16_LENGTH(c);
            // Must come before the append macro, which does not validate its input. A lone
            // surrogate thus becomes EF BF BD.
            if (U_IS_SURROGATE(c)) c = 0xFFFD;
            // Four bytes hold the longest form, such as F0 9F 98 80 for U+1F600; the macro does no
            // bounds check.
            char buffer[4];
            int32_t length = 0;
            U8_APPEND_UNSAFE(buffer, length, c);
            expected.append(buffer, static_cast<size_t>(length));
        }
        ASSERT_EQ(Utf8Codec::encode(text), expected) << "round " << round;
    }
}

}  // namespace
