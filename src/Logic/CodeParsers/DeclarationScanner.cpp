/*
 * Scans UTF-16 text by index and answers with positions and ranges, so that nothing is erased
 * while a declaration is taken apart. Helpers that may find no end return -1; the public methods
 * that give a range return an empty one instead. keyWord and classHead share the nested-bracket
 * search, whose notes hold bare positions: they fit one unchanged text and one pair of brackets,
 * so parentheses and angle brackets need separate notes. An optional part of a head extends the
 * result only once it has matched.
 */
#include "Logic/CodeParsers/DeclarationScanner.h"

#include <unicode/uchar.h>

#include "Logic/DataContainers/MetaMarkersContainer.h"
#include "Logic/DataModels/CodeParseState.h"

namespace {

// Turns a half-open pair of positions into a start and a length. Equal positions give an empty
// range, which callers read as no match.
TextRange rangeFrom(int32_t start, int32_t end) { return TextRange{start, end - start}; }

bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// The bound is tested before the unit is read, so a position at or past `length` comes back
// unchanged and callers must compare the result with `length` before they read there.
int32_t skipWhile(const char16_t* units, int32_t position, int32_t length, bool (*keep)(char16_t)) {
    while (position < length && keep(units[position])) ++position;
    return position;
}

// Steps over spaces only. A tab ends the run here, unlike in isBlank, which method heads and
// declarators use.
int32_t skipSpaces(const char16_t* units, int32_t position, int32_t length) {
    while (position < length && units[position] == u' ') ++position;
    return position;
}

// The nested group at `open`, read from its first inner opener at
// `position` on, every opener met kept in the notes with its partner and
// mark: the stretch read is what a later scan from inside it would read again.
// A group holds the mark when one of its own units or inner groups does.
int32_t nestedClosingBracket(const char16_t* units, int32_t open, int32_t position, int32_t length, char16_t opener,
                             char16_t closer, char16_t mark, BracketPartners& notes, bool& holdsMark) {
    // The notes describe one nested group at a time: each call overwrites the previous one. In
    // "(a(b)c)" with `open` at 0 and `position` at 2, opens becomes {0, 2} and closes {6, 4}.
    notes.from = open;
    notes.opens.assign(1, open);
    notes.closes.assign(1, -1);
    // The caller has already read the units between `open` and `position`, so a mark seen there is
    // carried over instead of being lost.
    notes.holdsMark.assign(1, holdsMark ? 1 : 0);
    notes.pending.assign(1, 0);
    for (; position < length; ++position) {
        const char16_t unit = units[position];
        if (unit == opener) {
            // Pending holds indices into the parallel arrays, not text positions. The size is
            // taken before the push, so it is the index the new opener is about to get.
            notes.pending.push_back(notes.opens.size());
            notes.opens.push_back(position);
            notes.closes.push_back(-1);
            notes.holdsMark.push_back(0);
        } else if (unit == closer) {
            // There is an entry to take here: the outer opener is pushed before the loop, and the
            // function returns as soon as its closer empties the stack.
            const size_t closed = notes.pending.back();
            notes.closes[closed] = position;
            notes.pending.pop_back();
            if (notes.pending.empty()) {
                notes.to = position;
                holdsMark = notes.holdsMark[closed] != 0;
                return position;
            }
            // A closed group hands its mark to the group around it, so a "*" deep inside type
            // arguments still counts for the outermost list.
            if (notes.holdsMark[closed]) notes.holdsMark[notes.pending.back()] = 1;
        } else if (unit == mark) {
            notes.holdsMark[notes.pending.back()] = 1;
        }
    }
    // The text ended with openers still pending. They keep -1, and the stretch reaches the last
    // unit, so a later question about one of them is answered without another walk to the end.
    notes.to = length - 1;
    holdsMark = notes.holdsMark.front() != 0;
    return -1;
}

// The closer that closes the opener at `open`, counting nesting, or -1, and
// whether the group holds `mark` (a "*" in type arguments). A flat group ends
// at the first bracket of the pair after it; a nested one inside a stretch
// the notes keep is looked up there.
int32_t closingBracket(const char16_t* units, int32_t open, int32_t length, char16_t opener, char16_t closer,
                       char16_t mark, BracketPartners& notes, bool& holdsMark) {
    holdsMark = false;
    if (open >= notes.from && open <= notes.to) {
        // Openers are noted in reading order, so their positions ascend and a binary search finds
        // them. Closes and holdsMark are read at the same index.
        const auto found = std::lower_bound(notes.opens.begin(), notes.opens.end(), open);
        if (found != notes.opens.end() && *found == open) {
            const size_t index = size_t(found - notes.opens.begin());
            holdsMark = notes.holdsMark[index] != 0;
            return notes.closes[index];
        }
    }
    int32_t position = open + 1;
    for (; position < length && units[position] != opener && units[position] != closer; ++position) {
        if (units[position] == mark) holdsMark = true;
    }
    // A flat group leaves the notes untouched, whether it closes or not, so the stretch of the
    // last nested group stays available.
    if (position >= length) return -1;
    if (units[position] == closer) return position;
    return nestedClosingBracket(units, open, position, length, opener, closer, mark, notes, holdsMark);
}

// The end of a method head that starts at the sign at `sign` (see keyWord),
// or -1.
int32_t methodHeadEnd(const char16_t* units, int32_t from, int32_t sign, int32_t length, BracketPartners& notes) {
    const int32_t afterSign = skipWhile(units, sign + 1, length, isBlank);
    if (afterSign >= length) return -1;
    if (units[afterSign] == u'(') {
        // The opener as the mark: a return type has nothing to look out for.
        bool unused = false;
        const int32_t close = closingBracket(units, afterSign, length, u'(', u')', /*mark=*/u'(', notes, unused);
        // A closer right after the opener means "()", which is no return type.
        if (close < 0 || close == afterSign + 1) return -1;
        const int32_t word = skipWhile(units, close + 1, length, isBlank);
        // After a return type the word may begin with any keyword character, a digit, "%" or "@"
        // included; the form without a return type below is stricter.
        if (word >= length || !DeclarationScanner::isKeyWordCharacter(units[word])) return -1;
        return skipWhile(units, word, length, DeclarationScanner::isKeyWordCharacter);
    }
    const char16_t first = units[afterSign];
    if (!DeclarationScanner::isNameCharacter(first) || (first >= u'0' && first <= u'9')) return -1;
    // The walk back stops at `from`, so a sign with only blanks between it and `from` counts as
    // the start of a declaration, whatever was consumed before it.
    int32_t before = sign;
    while (before > from && isBlank(units[before - 1])) --before;
    if (before > from) {
        const char16_t c = units[before - 1];
        if (!DeclarationScanner::isNameCharacter(c) && c != u';' && c != u')' && c != u'>' && c != u'%') return -1;
    }
    return skipWhile(units, afterSign, length, DeclarationScanner::isKeyWordCharacter);
}

// The end of the marker of the kind's prefix that begins at `at` (the prefix,
// digits, "%"), or -1.
int32_t markerEnd(const char16_t* units, int32_t at, int32_t length, std::u16string_view prefix) {
    const int32_t prefixLength = static_cast<int32_t>(prefix.size());
    // The shortest marker is the prefix, one digit and "%", hence the 2. Testing the length first
    // also keeps the view of the prefix inside the text.
    if (length - at < prefixLength + 2 || std::u16string_view(units + at, prefix.size()) != prefix) return -1;
    int32_t position = at + prefixLength;
    const int32_t digits = position;
    while (position < length && units[position] >= u'0' && units[position] <= u'9') ++position;
    if (position == digits || position >= length || units[position] != u'%') return -1;
    return position + 1;
}

}  // namespace

TextRange DeclarationScanner::keyWord(const Text& text, int32_t from, BracketPartners* notes) {
    if (!notes) {
        // These notes last for this one call, so the repeated lookups within the scan stay cheap
        // but nothing is carried to the next scan.
        BracketPartners ownNotes;
        return keyWord(text, from, &ownNotes);
    }
    const char16_t* units = text.getBuffer();
    const int32_t length = text.length();
    BracketPartners& partners = *notes;
    for (int32_t position = from; position < length; ++position) {
        const char16_t c = units[position];
        if (isKeyWordCharacter(c)) return rangeFrom(position, skipWhile(units, position, length, isKeyWordCharacter));
        if (c != u'-' && c != u'+') continue;
        // A sign that begins no method is passed over like other punctuation and the search goes
        // on behind it: " = -y" scanned from 0 fails at the sign at 3 and gives "y" at 4.
        const int32_t end = methodHeadEnd(units, from, position, length, partners);
        if (end >= 0) return rangeFrom(position, end);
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
    // An operand needs at least one unit between its ends, and an inner "<" rules it out. Either
    // closer is accepted after either opener, since the rule does not pair them.
    if (position == start + 1 || position >= length || units[position] == u'<') return TextRange{};
    return rangeFrom(start, position + 1);
}

TextRange DeclarationScanner::protocolDeclaration(const Text& text, int32_t from) {
    const char16_t* units = text.getBuffer();
    const int32_t length = text.length();
    const int32_t nameStart = skipSpaces(units, from, length);
    // From here on `end` is the end of what has matched so far. It moves only when an optional
    // part is complete, so "Foo(" or "Foo :" still gives "Foo".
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
            // The spaces after the superclass belong to the match even when no list follows. For
            // "Foo : Bar <Baz>" the superclass ends at 9, `end` moves to 10, and the list then
            // takes it to 15.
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

namespace {

// The end of a protocol list "<[^<>]+>" at `open`, or -1.
int32_t protocolListEnd(const char16_t* units, int32_t open, int32_t length) {
    if (open >= length || units[open] != u'<') return -1;
    int32_t close = open + 1;
    while (close < length && units[close] != u'<' && units[close] != u'>') ++close;
    // Stopping at an inner "<" rejects nested lists such as "<A<B>>" as a whole, and "<>" fails
    // for having nothing inside.
    if (close == open + 1 || close >= length || units[close] != u'>') return -1;
    return close + 1;
}

// Records the protocol list at `open` (spaces aside) in the head and ends the
// head after it; false when there is none.
bool takeProtocolList(const char16_t* units, int32_t open, int32_t length, DeclarationScanner::ClassHead& head) {
    open = skipSpaces(units, open, length);
    const int32_t end = protocolListEnd(units, open, length);
    if (end < 0) return false;
    head.protocols = rangeFrom(open, end);
    // The length is counted from the head's own start, so head.head must be set before this is
    // called. On failure the head is left untouched, the spaces skipped above included.
    head.head.length = end - head.head.start;
    return true;
}

// The superclass part from `position`; the head grows by what it reads.
void takeSuperclass(const char16_t* units, int32_t position, int32_t length, DeclarationScanner::ClassHead& head,
                    BracketPartners& notes) {
    position = skipSpaces(units, position, length);
    if (position >= length || units[position] != u':') return;
    position = skipSpaces(units, position + 1, length);
    const int32_t superEnd = skipWhile(units, position, length, DeclarationScanner::isNameCharacter);
    if (superEnd == position) return;
    const int32_t afterSuper = skipSpaces(units, superEnd, length);
    // Set before looking for a list, so that the superclass and the spaces behind it stay in the
    // head even if no list can be read.
    head.head.length = afterSuper - head.head.start;
    if (afterSuper < length && units[afterSuper] == u'<') {
        bool holdsPointer = false;
        const int32_t close = closingBracket(units, afterSuper, length, u'<', u'>', /*mark=*/u'*', notes, holdsPointer);
        // A "*" is what tells type arguments from protocols: "<Text *>" is stepped over and a
        // second list may follow, while "<Copying>" falls through to be read as the protocol list
        // itself.
        if (close >= 0 && holdsPointer) {
            head.head.length = close + 1 - head.head.start;
            takeProtocolList(units, close + 1, length, head);
            return;
        }
    }
    takeProtocolList(units, afterSuper, length, head);
}

}  // namespace

DeclarationScanner::ClassHead DeclarationScanner::classHead(const Text& text, int32_t from, BracketPartners* notes) {
    if (!notes) {
        BracketPartners ownNotes;
        return classHead(text, from, &ownNotes);
    }
    const char16_t* units = text.getBuffer();
    const int32_t length = text.length();
    ClassHead head;
    const int32_t nameStart = skipSpaces(units, from, length);
    int32_t position = skipWhile(units, nameStart, length, isNameCharacter);
    if (position == nameStart) return head;
    head.name = rangeFrom(nameStart, position);
    head.head = rangeFrom(from, position);

    const int32_t listStart = skipSpaces(units, position, length);
    if (listStart < length && units[listStart] == u'<') {
        bool holdsPointer = false;
        const int32_t close = closingBracket(units, listStart, length, u'<', u'>', /*mark=*/u'*', *notes, holdsPointer);
        // With no matching ">" the head is just the name, and the "<" stays outside it.
        if (close < 0) return head;
        const int32_t next = skipSpaces(units, close + 1, length);
        // What follows the list decides its role. In "Box<T> : Base" the ":" at 7 makes it a
        // generic list and the head grows to 6; in "Foo <Copying>" nothing follows, so the same
        // brackets are read again as protocols.
        if (next >= length || (units[next] != u'(' && units[next] != u':')) {
            takeProtocolList(units, listStart, length, head);
            return head;
        }
        position = close + 1;
        head.head.length = position - from;
    }

    const int32_t parentheses = skipSpaces(units, position, length);
    // Spaces are allowed here but not in the category test below, so "Person (Extras)" sets the
    // flag and still has no category.
    head.parenthesesAfterName = parentheses < length && units[parentheses] == u'(';
    if (position < length && units[position] == u'(') {
        const int32_t wordEnd = skipWhile(units, position + 1, length, isNameOrAtCharacter);
        if (wordEnd > position + 1 && wordEnd < length && units[wordEnd] == u')') {
            head.category = rangeFrom(position + 1, wordEnd);
            head.head.length = wordEnd + 1 - from;
            // The superclass is tried only when no protocol list follows the category directly.
            if (!takeProtocolList(units, wordEnd + 1, length, head)) takeSuperclass(units, wordEnd + 1, length, head, *notes);
            return head;
        }
    }
    if (head.parenthesesAfterName) {
        // Reached for empty parentheses and for those after a space. "Foo () <Bar>" gives a head
        // of 12 units, but "Foo ()" one of 3, because the parentheses join the head only through
        // the list after them.
        int32_t close = skipSpaces(units, parentheses + 1, length);
        close = skipSpaces(units, skipWhile(units, close, length, isNameOrAtCharacter), length);
        if (close < length && units[close] == u')') takeProtocolList(units, close + 1, length, head);
        return head;
    }
    takeSuperclass(units, position, length, head, *notes);
    return head;
}

TextRange DeclarationScanner::name(const Text& text, int32_t from) {
    const char16_t* units = text.getBuffer();
    const int32_t length = text.length();
    for (int32_t position = from; position < length; ++position) {
        if (!isNameOrAtCharacter(units[position])) continue;
        // Only the unit directly behind "%" is refused, so "%ab" gives "b". At `from` itself the
        // unit in front is not looked at.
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
        // Moving one unit on keeps `open` on a "<", which the rest of the loop relies on.
        if (units[open + 1] == u'<') {
            ++open;
            continue;
        }
        // Starts two units on because the first inner unit may be anything but "<", even ">":
        // "<>>" matches as a whole.
        int32_t position = open + 2;
        while (position < length && units[position] != u'<' && units[position] != u'>') ++position;
        // Neither bracket occurs before the end of the text, so no later start can match either.
        if (position >= length) return TextRange{};
        if (units[position] == u'>') return rangeFrom(open, position + 1);
        // An inner "<" begins the next attempt: "<a<b>" fails at 0 and gives "<b>" from 2. No unit
        // before it has to be read again.
        open = position;
    }
    return TextRange{};
}

TextRange DeclarationScanner::methodName(const Text& text, int32_t from) {
    const char16_t* units = text.getBuffer();
    const int32_t length = text.length();
    int32_t start = length;
    // Reads backwards from the end of the text, so the cost depends on the last word and not on
    // the declaration's length. A text ending in one of the separators gives no name.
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
    for (int32_t position = from;; ++position) {
        while (position < length && units[position] != u';' && units[position] != u'%') ++position;
        if (position >= length) return TextRange{};
        if (units[position] == u';') return rangeFrom(from, position + 1);
        if (markerEnd(units, position, length, k_codeDataPrefix) >= 0) return rangeFrom(from, position + 1);
        int32_t end = markerEnd(units, position, length, k_stringDataPrefix);
        if (end < 0) end = markerEnd(units, position, length, k_arrayDataPrefix);
        // Goes to the marker's closing "%", and the loop's own step then passes it. Otherwise that
        // "%" would be tested as the start of another marker.
        if (end >= 0) position = end - 1;
    }
}

int32_t DeclarationScanner::declarationEnd(const Text& text, int32_t from) {
    return text.indexOf(char16_t(u';'), from);
}

namespace {

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The word that ends right before `end`, as its start (== end: none).
int32_t wordStartBefore(const char16_t* units, int32_t start, int32_t end) {
    while (end > start && DeclarationScanner::isNameCharacter(units[end - 1])) --end;
    return end;
}

// The last word in [start, end), or an empty range.
TextRange lastWord(const char16_t* units, int32_t start, int32_t end) {
    while (end > start && !DeclarationScanner::isNameCharacter(units[end - 1])) --end;
    // With no name character in the stretch, both walks stop at `start` and the range is empty.
    return rangeFrom(wordStartBefore(units, start, end), end);
}

bool isPointerQualifier(std::u16string_view word) {
    // Words are compared whole, so "constant" is no qualifier. A qualifier missing from this list
    // would be taken for the name when it follows the last "*" or ">".
    static constexpr std::u16string_view qualifiers[] = {
        u"const", u"volatile", u"restrict", u"_Nullable", u"_Nonnull", u"_Null_unspecified", u"__nullable",
        u"__nonnull", u"__null_unspecified", u"__weak", u"__strong", u"__unsafe_unretained", u"__autoreleasing",
        u"__block"};
    for (std::u16string_view qualifier : qualifiers) {
        if (word == qualifier) return true;
    }
    return false;
}

// The last word of the first innermost group that begins with "^" or "*"
// and holds an identifier, or an empty range. Only a "(" whose first unit,
// blanks aside, is "^" or "*" can open one, and it is innermost when the next
// parenthesis closes it.
TextRange blockOrFunctionPointerName(const char16_t* units, int32_t start, int32_t end) {
    for (int32_t open = start; open < end; ++open) {
        if (units[open] != u'(') continue;
        const int32_t first = skipWhile(units, open + 1, end, isBlank);
        if (first >= end || (units[first] != u'^' && units[first] != u'*')) continue;
        int32_t close = first + 1;
        while (close < end && units[close] != u'(' && units[close] != u')') ++close;
        if (close >= end || units[close] != u')') {
            // Another "(" came before a closer, so this group is not innermost. Stepping back by
            // one lets the loop's increment land on that parenthesis and try it as an opener.
            open = close - 1;
            continue;
        }
        for (int32_t word = first; word < close;) {
            if (!DeclarationScanner::isNameCharacter(units[word])) {
                ++word;
                continue;
            }
            if (!isDigit(units[word])) return lastWord(units, first, close);
            // A word that begins with a digit is skipped whole; going on unit by unit would find
            // an identifier in its tail.
            word = skipWhile(units, word, close, DeclarationScanner::isNameCharacter);
        }
        // A group such as "(^)" names nothing, and the search goes on behind it.
        open = close;
    }
    return TextRange{};
}

// The end of [start, end) once the trailing parts (macros with their
// arguments, bit-field widths, square-bracket markers) are taken off.
int32_t endWithoutTrailingParts(const char16_t* units, int32_t start, int32_t end) {
    // Each round either returns or moves `end` towards `start`, so the loop ends. Several trailing
    // parts come off in turn, whatever their order.
    for (;;) {
        while (end > start && isBlank(units[end - 1])) --end;
        if (end <= start) return end;
        const char16_t last = units[end - 1];
        if (last == u')') {
            int64_t depth = 0;
            int32_t open = end - 1;
            for (; open >= start; --open) {
                if (units[open] == u')') ++depth;
                // The depth drops only at "(", and reaching 0 there marks the partner of the last
                // ")". With "API(ios(13.0))" the inner pair is counted and passed, and `open`
                // stops behind "API".
                if (units[open] == u'(' && --depth == 0) break;
            }
            if (open < start) return end;
            const int32_t word = wordStartBefore(units, start, open);
            // Parentheses without a word directly in front are kept, as they may belong to the
            // declarator itself.
            if (word == open) return end;
            end = word;
        } else if (last == u'%') {
            int32_t marker = end - 1;
            while (marker > start && isDigit(units[marker - 1])) --marker;
            const int32_t digits = marker;
            const int32_t prefixLength = static_cast<int32_t>(k_arrayDataPrefix.size());
            // Requires at least one digit, and enough units in front of the digits for the prefix,
            // so the comparison never reads before `start`.
            if (digits == end - 1 || marker - start < prefixLength ||
                std::u16string_view(units + marker - prefixLength, k_arrayDataPrefix.size()) != k_arrayDataPrefix) {
                return end;
            }
            end = marker - prefixLength;
        } else if (DeclarationScanner::isNameCharacter(last)) {
            int32_t colon = wordStartBefore(units, start, end);
            while (colon > start && isBlank(units[colon - 1])) --colon;
            // Without a ":" in front, the last word is no bit-field width but may be the name, so
            // it has to stay. For "flag : 3" the cut falls before the colon, and the next round
            // drops the blank left over.
            if (colon <= start || units[colon - 1] != u':') return end;
            end = colon - 1;
        } else {
            return end;
        }
    }
}

}  // namespace

TextRange DeclarationScanner::declaratorName(const Text& text, int32_t start, int32_t end) {
    const char16_t* units = text.getBuffer();
    // Tried before anything is cut off or searched from the end: in "void (^done)(int)" the last
    // word is "int", and only this lookup gives "done".
    const TextRange block = blockOrFunctionPointerName(units, start, end);
    if (!block.isEmpty()) return block;
    end = endWithoutTrailingParts(units, start, end);
    int32_t lastPointer = end - 1;
    while (lastPointer >= start && units[lastPointer] != u'*' && units[lastPointer] != u'>') --lastPointer;
    if (lastPointer < start) return lastWord(units, start, end);
    // The first fitting word wins, not the last, so a bare word behind the name does no harm:
    // "Text *title UNUSED" gives "title". For "id<Copying> delegate" the search starts after the
    // ">".
    for (int32_t word = lastPointer + 1; word < end;) {
        if (!isNameCharacter(units[word])) {
            ++word;
            continue;
        }
        const int32_t wordEnd = skipWhile(units, word, end, isNameCharacter);
        if (!isPointerQualifier(std::u16string_view(units + word, size_t(wordEnd - word)))) return rangeFrom(word, wordEnd);
        word = wordEnd;
    }
    return TextRange{};
}

int32_t DeclarationScanner::firstNonWhiteSpace(const Text& text, int32_t from) {
    const char16_t* units = text.getBuffer();
    const int32_t length = text.length();
    for (int32_t position = from; position < length; ++position) {
        const char16_t c = units[position];
        // Tab to carriage return and the next-line character are control characters to ICU, so the
        // category test below would not recognise them as white space.
        if ((c >= 0x09 && c <= 0x0D) || c == 0x85) continue;
        const int8_t type = u_charType(c);
        // These categories also cover the no-break space. Testing single units is enough, as
        // Unicode has no separators beyond the 16-bit range; a surrogate therefore counts as text.
        if (type == U_SPACE_SEPARATOR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR) continue;
        return position;
    }
    return -1;
}

bool DeclarationScanner::isIdentifier(const char16_t* units, int32_t length) {
    // The length is tested first because an empty text has no first unit to read.
    if (length <= 0 || (units[0] >= u'0' && units[0] <= u'9')) return false;
    for (int32_t i = 0; i < length; ++i) {
        if (!isNameCharacter(units[i])) return false;
    }
    return true;
}

bool DeclarationScanner::isIdentifier(const OptionalText& text) {
    // The order matters: an absent or bogus text is turned down before its buffer is asked for.
    return text.has_value() && !text->isBogus() && isIdentifier(text->getBuffer(), text->length());
}
