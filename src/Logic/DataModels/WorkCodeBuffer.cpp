#include "Logic/DataModels/WorkCodeBuffer.h"

#include "Logic/CodeParsers/DeclarationScanner.h"
#include "Logic/Helpers/SourceCodeHelper.h"

Text WorkCodeBuffer::cut(TextRange range) {
    // From the units: ICU's substring constructor costs twice as much.
    Text element(_text.getBuffer() + range.start, range.length);
    consumeTo(range.end());
    return element;
}

void WorkCodeBuffer::consumeTo(int32_t end) {
    if (end > _text.length()) end = _text.length();
    if (end > _offset) _offset = end;
}

TextRange WorkCodeBuffer::findMethodParameters() {
    if (_offset >= _noParametersEndFrom) return {};
    const TextRange found = DeclarationScanner::methodParameters(_text, _offset);
    if (found.isEmpty()) _noParametersEndFrom = _offset;
    return found;
}

TextRange WorkCodeBuffer::findMemberName() {
    if (_offset >= _noMemberNameFrom) return {};
    const TextRange found = DeclarationScanner::memberName(_text, _offset);
    if (found.isEmpty()) _noMemberNameFrom = _offset;
    return found;
}

TextRange WorkCodeBuffer::findParenthesisBlock() {
    if (_parenthesisIndex) return _parenthesisIndex->firstBlock(_text, _offset);
    const TextRange found = SourceCodeHelper::firstBlockInString(_text, _offset, u'(', u')');
    if (found.isEmpty()) _parenthesisIndex = std::make_unique<BlockSearchIndex>(_text, u'(', u')');
    return found;
}
