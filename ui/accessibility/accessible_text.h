#pragma once
// What the accessible interfaces of the text boxes and the lists share in reading a text out.

#include <QString>

#include <algorithm>

namespace agirlik::accessible_text {

// The characters from startOffset up to endOffset; an end below zero or past the text means
// its end.
inline QString substring(const QString& text, int startOffset, int endOffset)
{
    const int count = static_cast<int>(text.size());
    if (endOffset < 0 || endOffset > count)
        endOffset = count;
    startOffset = std::max(startOffset, 0);
    return startOffset >= endOffset ? QString() : text.mid(startOffset, endOffset - startOffset);
}

// The run of text attributes at offset: one run over the whole text, which has none of its
// own. A screen reader joins the runs to learn the text's language; a run that ends where it
// starts, as Qt 6.4's text box reports, has it leave out the last character.
inline void wholeRun(int count, int offset, int* startOffset, int* endOffset)
{
    const bool inside = offset >= 0 && offset <= count;
    *startOffset = inside ? 0 : -1;
    *endOffset = inside ? count : -1;
}

} // namespace agirlik::accessible_text
