#include "Logic/CodeParsers/DeclarationScanner.h"

#include <unicode/uchar.h>

namespace {

TextRange rangeFrom(int32_t start, int32_t end) { return TextRange{start, end - start}; }

bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }

int32_t skipWhile(const char16_t* units, int32_t position, int32_t length, bool (*keep)(char16_t)) {
    while (position < length && keep(units[position])) ++position;
    return position;
}

int32_t skipSpaces(const char16_t* units, int32_t position, int32_t length) {
    while (position < length && units[position] == u' ') ++position;
    return position;
}

// The end of a method prefix "[-+][ \t]*\([^\(\)]+\)[ \t]*" that starts at
// `sign` and is followed by a keyword character, or -1.
int32_t methodPrefixEnd(const char16_t* units, int32_t sign, int32_t length) {
    int32_t position = skipWhile(units, sign + 1, length, isBlank);
    if (position >= length || units[position] != u'(') return -1;
    const int32_t typeStart = position + 1;
    position = typeStart;
    while (position < length && units[position] != u'(' && units[position] != u')') ++position;
    if (position >= length || units[position] != u')' || position == typeStart) return -1;
    position = skipWhile(units, position + 1, length, isBlank);
    if (position >= length || !DeclarationScanner::isKeyWordCharacter(units[position])) return -1;
    return position;
}

}  // namespace

TextRange DeclarationScanner::keyWord(const Text& text, int32_t from) {
    const char16_t* units = text.getBuffer();
    const int32_t length = text.length();
    for (int32_t position = from; position < length; ++position) {
        const char16_t c = units[position];
        int32_t wordStart = -1;
        if (isKeyWordCharacter(c)) {
            wordStart = position;
        } else if (c == u'-' || c == u'+') {
            wordStart = methodPrefixEnd(units, position, length);
        }
        if (wordStart < 0) continue;
        return rangeFrom(position, skipWhile(units, wordStart, length, isKeyWordCharacter));
    }
    return TextRange{};
}

TextRange DeclarationScanner::importFile(const Text& text, int32_t from) {
    const char16_t* units = text.getBuffer();
    const int32_t length = text.length();
    const int32_t start = skipSpaces(units, from, length);
    if (start >= length || (units[start] != u'<' && units[start] != u'%')) return TextRange{};
    int32_t position = start + 1;
    while (position < length && units[position] != u'%' && units[position] != u'<' && units[position] != u'>') ++position;
    if (position == start + 1 || position >= length || units[position] == u'<') return TextRange{};
    return rangeFrom(start, position + 1);
}

TextRange DeclarationScanner::protocolDeclaration(const Text& text, int32_t from) {
    const char16_t* units = text.getBuffer();
    const int32_t length = text.length();
    const int32_t nameStart = skipSpaces(units, from, length);
    int32_t end = skipWhile(units, nameStart, length, isNameCharacter);
    if (end == nameStart) return TextRange{};

    // Category: "(" directly after the name, a word, ")".
    if (end < length && units[end] == u'(') {
        const int32_t wordEnd = skipWhile(units, end + 1, length, isNameOrAtCharacter);
        if (wordEnd > end + 1 && wordEnd < length && units[wordEnd] == u')') end = wordEnd + 1;
    }

    // Superclass: spaces, ":", spaces, a name, spaces, and optionally one
    // angle-bracket list without inner angle brackets.
    int32_t position = skipSpaces(units, end, length);
    if (position < length && units[position] == u':') {
        position = skipSpaces(units, position + 1, length);
        const int32_t superEnd = skipWhile(units, position, length, isNameCharacter);
        if (superEnd > position) {
            end = skipSpaces(units, superEnd, length);
            if (end < length && units[end] == u'<') {
                int32_t close = end + 1;
                while (close < length && units[close] != u'<' && units[close] != u'>') ++close;
                if (close > end + 1 && close < length && units[close] == u'>') end = close + 1;
            }
        }
    }
    return rangeFrom(from, end);
}

TextRange DeclarationScanner::name(const Text& text, int32_t from) {
    const char16_t* units = text.getBuffer();
    const int32_t length = text.length();
    for (int32_t position = from; position < length; ++position) {
        if (!isNameOrAtCharacter(units[position])) continue;
        if (position > from && units[position - 1] == u'%') continue;
        return rangeFrom(position, skipWhile(units, position, length, isNameOrAtCharacter));
    }
    return TextRange{};
}

TextRange DeclarationScanner::protocolName(const Text& text, int32_t from) {
    const char16_t* units = text.getBuffer();
    const int32_t length = text.length();
    int32_t open = from;
    while (open < length && units[open] != u'<') ++open;
    while (open < length) {
        // At least one character that is not "<", then the first ">".
        if (open + 1 >= length) return TextRange{};
        if (units[open + 1] == u'<') {
            ++open;
            continue;
        }
        int32_t position = open + 2;
        while (position < length && units[position] != u'<' && units[position] != u'>') ++position;
        if (position >= length) return TextRange{};
        if (units[position] == u'>') return rangeFrom(open, position + 1);
        open = position;
    }
    return TextRange{};
}

TextRange DeclarationScanner::categoryName(const Text& text, int32_t from) {
    const char16_t* units = text.getBuffer();
    const int32_t length = text.length();
    int32_t position = from;
    while (position < length) {
        if (units[position] != u'(') {
            ++position;
            continue;
        }
        const int32_t wordEnd = skipWhile(units, position + 1, length, isNameOrAtCharacter);
        if (wordEnd > position + 1 && wordEnd < length && units[wordEnd] == u')') return rangeFrom(position, wordEnd + 1);
        // The characters of the word cannot open a category; go on at the
        // character that ended it.
        position = wordEnd > position + 1 ? wordEnd : position + 1;
    }
    return TextRange{};
}

TextRange DeclarationScanner::methodName(const Text& text, int32_t from) {
    const char16_t* units = text.getBuffer();
    const int32_t length = text.length();
    int32_t start = length;
    while (start > from) {
        const char16_t c = units[start - 1];
        if (c == u' ' || c == u'(' || c == u')' || c == u';' || c == u'*') break;
        --start;
    }
    return start < length ? rangeFrom(start, length) : TextRange{};
}

TextRange DeclarationScanner::methodParameters(const Text& text, int32_t from) {
    const char16_t* units = text.getBuffer();
    const int32_t length = text.length();
    for (int32_t position = from; position < length; ++position) {
        if (units[position] == u';' || units[position] == u'%') return rangeFrom(from, position + 1);
    }
    return TextRange{};
}

TextRange DeclarationScanner::memberName(const Text& text, int32_t from) {
    const char16_t* units = text.getBuffer();
    const int32_t length = text.length();
    int32_t runStart = from;
    for (int32_t position = from; position < length; ++position) {
        const char16_t c = units[position];
        if (c == u';' && position > runStart) return rangeFrom(runStart, position);
        if (c == u' ' || c == u';' || c == u'*') runStart = position + 1;
    }
    return TextRange{};
}

int32_t DeclarationScanner::firstNonWhiteSpace(const Text& text, int32_t from) {
    const char16_t* units = text.getBuffer();
    const int32_t length = text.length();
    for (int32_t position = from; position < length; ++position) {
        const char16_t c = units[position];
        if ((c >= 0x09 && c <= 0x0D) || c == 0x85) continue;
        const int8_t type = u_charType(c);
        if (type == U_SPACE_SEPARATOR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR) continue;
        return position;
    }
    return -1;
}

bool DeclarationScanner::isIdentifier(const char16_t* units, int32_t length) {
    if (length <= 0 || (units[0] >= u'0' && units[0] <= u'9')) return false;
    for (int32_t i = 0; i < length; ++i) {
        if (!isNameCharacter(units[i])) return false;
    }
    return true;
}

bool DeclarationScanner::isIdentifier(const OptionalText& text) {
    return text.has_value() && !text->isBogus() && isIdentifier(text->getBuffer(), text->length());
}
