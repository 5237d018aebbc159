/*
 * Reads a UTF-8 XML document into a tree of XmlElement in a single-use recursive descent, and
 * prepares text for being written into one. Parser::document() checks the size and every character
 * first, then runs the grammar from the declaration to the end of the input. The grammar methods
 * share one position, m_p, and report failure by returning false after fail() has stored a reason,
 * so callers just pass the false upwards. The writing side, escapeXml and xmlCarried, walks text
 * through one common loop, which keeps their replacements of uncarriable bytes identical.
 */
#include "xml.h"

#include "quote_file_words.h"

#include <cstdint>

namespace agirlik {
namespace {

namespace words = reopen_words;

constexpr char32_t kReplacement = 0xFFFD;

// The code point of the UTF-8 sequence at `at` and its length; length 0 for bytes that are no
// UTF-8 (overlong forms, surrogates and values past U+10FFFF included).
struct Decoded {
    char32_t code = 0;
    std::size_t length = 0;
};
// Reads text[at] unchecked, so `at` must be below text.size(). Example: C4 B1 has the lead bits 4,
// then (4 << 6) | 0x31 = 0x131, which is at least 0x80, so the result is {0x131, 2}.
Decoded decode(std::string_view text, std::size_t at)
{
    const auto byte = [&text](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(at);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return {};
    }
    // Compares with the bytes left, so a sequence cut off by the end of the text is refused before
    // its continuation bytes are read.
    if (text.size() - at < length)
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return {};
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // `least` is the smallest code that needs this many bytes. C0 AF decodes to 0x2F, below 0x80,
    // and is refused as overlong.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {};
    return {code, length};
}

// Applied both to raw characters and to the result of a character reference, so a character
// refused literally cannot enter as &#1; either.
bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// Does no checking of its own: the callers pass U+FFFD or a code that isXmlChar accepted. Example:
// 0x20AC takes the three-byte branch and gives E2 82 AC.
void appendUtf8(std::string& to, char32_t c)
{
    if (c < 0x80) {
        to += static_cast<char>(c);
    } else if (c < 0x800) {
        to += static_cast<char>(0xC0 | (c >> 6));
        to += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        to += static_cast<char>(0xE0 | (c >> 12));
        to += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        to += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        to += static_cast<char>(0xF0 | (c >> 18));
        to += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        to += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        to += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The text's characters, each passed to `use` with its UTF-8 bytes, or U+FFFD for what XML
// cannot carry.
template <typename Use>
void forEachCarried(std::string_view text, Use use)
{
    std::string replacement;
    appendUtf8(replacement, kReplacement);
    for (std::size_t at = 0; at < text.size();) {
        const Decoded d = decode(text, at);
        if (d.length == 0 || !isXmlChar(d.code)) {
            use(kReplacement, std::string_view(replacement));
            // An undecodable byte is skipped alone, so a valid character right after it is still
            // found: E2 82 41 gives U+FFFD twice and then "A". A character that decodes but is
            // forbidden is skipped whole and gives one U+FFFD.
            at += d.length == 0 ? 1 : d.length;
            continue;
        }
        use(d.code, text.substr(at, d.length));
        at += d.length;
    }
}

constexpr bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Bytes from 0x80 up all count, so a multi-byte letter passes byte by byte without being decoded;
// document() has already established that the bytes are valid UTF-8. The colon is left to name()
// and qname().
constexpr bool isNameStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

constexpr bool isNameChar(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Both parts are views into the document, valid only while its buffer lives. The prefix is empty
// for a name without a colon.
struct QName {
    std::string_view prefix;
    std::string_view local;
};

class Parser {
public:
    explicit Parser(std::string_view document) : m_d(document) {}

    std::variant<XmlElement, XmlError> document()
    {
        if (m_d.size() > kMaxXmlBytes)
            return XmlError{0, words::kXmlTooLarge};
        // Checking every character up front lets the rest of the parser move byte by byte and copy
        // bytes through without decoding again.
        for (std::size_t at = 0; at < m_d.size();) {
            const Decoded d = decode(m_d, at);
            if (d.length == 0 || !isXmlChar(d.code))
                return XmlError{at, words::kXmlNotUtf8};
            at += d.length;
        }
        // The byte order mark is skipped by moving m_p, not by trimming m_d, so offsets still
        // count from the first byte given.
        if (m_d.substr(0, 3) == "\xEF\xBB\xBF")
            m_p = 3;
        XmlElement root;
        // The && chain is the order of the grammar, and it stops at the first part that fails.
        if (declaration() && misc() && element(root, 1) && misc() && end())
            return root;
        // Dereferenced without a test: each grammar method must go through fail() before returning
        // false. A new method that returns false on its own would break this.
        return *m_error;
    }

private:
    std::string_view m_d;
    std::size_t m_p = 0;
    // Counts over the whole document, not per parent, and is not reduced when an element closes.
    std::size_t m_elements = 0;
    std::optional<XmlError> m_error;
    // The namespace declarations in scope, innermost last: prefix ("" the default) and name.
    std::vector<std::pair<std::string, std::string>> m_spaces;

    bool fail(std::string_view what, std::optional<std::size_t> at = std::nullopt)
    {
        // The first reason wins. With the position at the end of the input the reason becomes
        // truncation, whatever the caller named: "<a" fails in element() for want of a blank or
        // ">", but is reported as cut short. Callers that want this outcome move m_p to the end
        // first.
        if (!m_error)
            m_error = XmlError{at.value_or(m_p), m_p >= m_d.size() ? words::kXmlTruncated : what};
        return false;
    }

    bool atEnd() const { return m_p >= m_d.size(); }
    bool startsWith(std::string_view s) const { return m_d.substr(m_p).starts_with(s); }
    // Moves only on a match, so callers can try one alternative after another from the same
    // position.
    bool take(std::string_view s)
    {
        if (!startsWith(s))
            return false;
        m_p += s.size();
        return true;
    }
    // The result tells whether at least one blank was there, which callers use to demand a
    // separator between attributes.
    bool spaces()
    {
        const std::size_t from = m_p;
        while (!atEnd() && isSpace(m_d[m_p]))
            ++m_p;
        return m_p > from;
    }

    bool end()
    {
        if (!atEnd())
            return fail(words::kXmlTrailing);
        return true;
    }

    // <?xml version="1.0" encoding="UTF-8" standalone="yes"?>, each part but the version
    // optional; the whole declaration optional.
    bool declaration()
    {
        if (!take("<?xml"))
            return true;
        // A longer target such as "<?xml-stylesheet" is a processing instruction, not the
        // declaration. Stepping back the five bytes puts the error's offset on its "<?".
        if (atEnd() || !isSpace(m_d[m_p])) {
            m_p -= 5;
            return fail(words::kXmlUnsupported);
        }
        std::vector<std::pair<std::string, std::string>> parts;
        while (true) {
            const bool spaced = spaces();
            if (take("?>"))
                break;
            // A blank is required before each part but not before "?>", hence the test after the
            // closing mark has been tried.
            if (!spaced)
                return fail(words::kXmlDeclaration);
            std::string name;
            std::string value;
            if (!attribute(name, value))
                return false;
            parts.emplace_back(std::move(name), std::move(value));
        }
        const auto is = [&parts](std::size_t i, std::string_view name) {
            return i < parts.size() && parts[i].first == name;
        };
        // `i` advances only over parts found in their expected place. With standalone before
        // encoding it stops at 2 of 3 parts, and the final comparison refuses the declaration; a
        // repeated or unknown part fails the same way.
        std::size_t i = 0;
        if (!is(i, "version") || parts[i].second != "1.0")
            return fail(words::kXmlDeclaration);
        ++i;
        if (is(i, "encoding")) {
            std::string encoding = parts[i].second;
            // The encoding is compared without regard to ASCII case, so "utf-8" passes.
            for (char& c : encoding)
                if (c >= 'a' && c <= 'z')
                    c = static_cast<char>(c - 'a' + 'A');
            if (encoding != "UTF-8")
                return fail(words::kXmlEncoding);
            ++i;
        }
        if (is(i, "standalone") && (parts[i].second == "yes" || parts[i].second == "no"))
            ++i;
        if (i != parts.size())
            return fail(words::kXmlDeclaration);
        return true;
    }

    // Blanks and comments, before and after the root.
    bool misc()
    {
        // Returns true at anything that is neither "<!" nor "<?", the end of input included;
        // whether that is acceptable is for element() or end() to decide.
        while (true) {
            spaces();
            if (!startsWith("<!") && !startsWith("<?"))
                return true;
            if (!onlyComment())
                return false;
        }
    }

    // At "<!" or "<?": a comment is skipped; a document type, a CDATA section or a processing
    // instruction is refused.
    bool onlyComment()
    {
        if (!startsWith("<!--"))
            return fail(words::kXmlUnsupported);
        return comment();
    }

    // Must be called at "<!--". The search starts after those four bytes, so the opening hyphens
    // cannot serve as the closing ones.
    bool comment()
    {
        const std::size_t from = m_p;
        m_p += 4;
        const std::size_t close = m_d.find("--", m_p);
        if (close == std::string_view::npos) {
            // Moving to the end makes fail() report truncation, while `from` keeps the offset on
            // the comment's start.
            m_p = m_d.size();
            return fail(words::kXmlComment, from);
        }
        // XML allows no "--" inside a comment, so the first one found has to be the start of
        // "-->".
        if (m_d.substr(close, 3) != "-->") {
            m_p = close;
            return fail(words::kXmlComment);
        }
        m_p = close + 3;
        return true;
    }

    // Takes colons as part of the name and leaves splitting to qname(); attribute() wants the name
    // whole to compare and sort out xmlns declarations.
    bool name(std::string_view& out)
    {
        const std::size_t from = m_p;
        if (atEnd() || !isNameStart(m_d[m_p]) || m_d[m_p] == ':')
            return fail(words::kXmlName);
        while (!atEnd() && (isNameChar(m_d[m_p]) || m_d[m_p] == ':'))
            ++m_p;
        out = m_d.substr(from, m_p - from);
        return true;
    }

    bool qname(QName& out)
    {
        const std::size_t from = m_p;
        std::string_view whole;
        if (!name(whole))
            return false;
        const std::size_t colon = whole.find(':');
        if (colon == std::string_view::npos) {
            out = {{}, whole};
            return true;
        }
        const std::string_view local = whole.substr(colon + 1);
        // One colon at most, with a proper name after it: "p:a" splits into "p" and "a", while
        // "p:" and "p:a:b" are refused at the name's start.
        if (local.empty() || !isNameStart(local.front()) ||
            local.find(':') != std::string_view::npos)
            return fail(words::kXmlName, from);
        out = {whole.substr(0, colon), local};
        return true;
    }

    // &lt; &gt; &amp; &quot; &apos; &#N; &#xH; appended as their character.
    bool reference(std::string& to)
    {
        const std::size_t from = m_p;
        const std::size_t semicolon = m_d.find(';', m_p);
        // The semicolon may stand at most 12 bytes after the "&", enough for "&#x10FFFF;", where
        // it stands 9 after. If none is found and no more than 12 bytes remain, the document may
        // have ended inside the reference, as in "&am", so it is reported as truncated.
        if (semicolon == std::string_view::npos || semicolon - m_p > 12) {
            if (semicolon == std::string_view::npos && m_d.size() - m_p <= 12)
                m_p = m_d.size();
            return fail(words::kXmlReference, from);
        }
        const std::string_view body = m_d.substr(m_p + 1, semicolon - m_p - 1);
        m_p = semicolon + 1;
        constexpr std::pair<std::string_view, char> kNamed[]{
            {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
        for (const auto& [entity, c] : kNamed)
            if (body == entity) {
                to += c;
                return true;
            }
        if (body.size() < 2 || body.front() != '#')
            return fail(words::kXmlReference, from);
        const bool hex = body[1] == 'x';
        const std::string_view digits = body.substr(hex ? 2 : 1);
        if (digits.empty())
            return fail(words::kXmlReference, from);
        char32_t code = 0;
        for (char c : digits) {
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            if (digit < 0)
                return fail(words::kXmlReference, from);
            code = code * (hex ? 16 : 10) + static_cast<char32_t>(digit);
            // Testing after each digit also keeps `code` from overflowing: at most 0x10FFFF enters
            // a step, and 16 times that plus 15 fits in 32 bits.
            if (code > 0x10FFFF)
                return fail(words::kXmlReference, from);
        }
        if (!isXmlChar(code))
            return fail(words::kXmlReference, from);
        appendUtf8(to, code);
        return true;
    }

    // name = "value" (or 'value'); blanks and line ends in the value become spaces, as XML
    // normalises an attribute.
    bool attribute(std::string& outName, std::string& outValue)
    {
        std::string_view n;
        if (!name(n))
            return false;
        outName = std::string(n);
        spaces();
        if (!take("="))
            return fail(words::kXmlAttribute);
        spaces();
        if (atEnd() || (m_d[m_p] != '"' && m_d[m_p] != '\''))
            return fail(words::kXmlAttribute);
        const char quote = m_d[m_p++];
        while (true) {
            if (atEnd())
                return fail(words::kXmlTruncated);
            const char c = m_d[m_p];
            if (c == quote) {
                ++m_p;
                return true;
            }
            if (c == '<')
                return fail(words::kXmlAttribute);
            if (c == '&') {
                if (!reference(outValue))
                    return false;
                continue;
            }
            // Steps over the carriage return of a CR LF pair, so the pair yields one space and not
            // two.
            if (c == '\r' && m_p + 1 < m_d.size() && m_d[m_p + 1] == '\n')
                ++m_p;
            outValue += isSpace(c) ? ' ' : c;
            ++m_p;
        }
    }

    // Searches from the innermost declaration outwards, so a redeclared prefix hides the outer
    // one. An undeclared empty prefix means no namespace and gives an empty string; nullopt is
    // kept for a prefix that nothing declares.
    std::optional<std::string> spaceOf(std::string_view prefix) const
    {
        for (auto it = m_spaces.rbegin(); it != m_spaces.rend(); ++it)
            if (it->first == prefix)
                return it->second;
        if (prefix.empty())
            return std::string();
        if (prefix == "xml")
            return std::string("http://www.w3.org/XML/1998/namespace");
        return std::nullopt;
    }

    // Calls content(), which calls back here for each child, so the depth limit also bounds the
    // recursion on the stack.
    bool element(XmlElement& out, std::size_t depth)
    {
        if (depth > kMaxXmlDepth)
            return fail(words::kXmlTooDeep);
        if (++m_elements > kMaxXmlElements)
            return fail(words::kXmlTooMany);
        out.offset = m_p;
        if (!take("<"))
            return fail(words::kXmlExpectedElement);
        QName tag;
        if (!qname(tag))
            return false;

        // Remembers how many declarations were in scope before this tag. They are cut back to that
        // number only after the content is read, because the children inherit them. A failure
        // skips the cut, which does no harm as parsing ends there.
        const std::size_t scope = m_spaces.size();
        std::vector<std::pair<std::string, std::string>> raw; // every attribute, by its qname
        bool empty = false;
        while (true) {
            const bool spaced = spaces();
            if (take("/>")) {
                empty = true;
                break;
            }
            if (take(">"))
                break;
            if (!spaced)
                return fail(words::kXmlAttribute);
            const std::size_t at = m_p;
            std::string attributeName;
            std::string value;
            if (!attribute(attributeName, value))
                return false;
            for (const auto& [seen, unused] : raw)
                if (seen == attributeName)
                    return fail(words::kXmlDuplicateAttribute, at);
            if (attributeName == "xmlns")
                m_spaces.emplace_back("", value);
            else if (attributeName.starts_with("xmlns:"))
                m_spaces.emplace_back(attributeName.substr(6), value);
            raw.emplace_back(std::move(attributeName), std::move(value));
        }
        // Prefixes are resolved only once the whole tag is read, because a declaration may follow
        // its use: <p:a xmlns:p="u"> is valid.
        const std::optional<std::string> space = spaceOf(tag.prefix);
        if (!space)
            return fail(words::kXmlPrefix, out.offset);
        out.space = *space;
        out.name = std::string(tag.local);
        for (auto& [attributeName, value] : raw) {
            if (attributeName == "xmlns" || attributeName.starts_with("xmlns:"))
                continue;
            const std::size_t colon = attributeName.find(':');
            if (colon == std::string::npos) {
                out.attributes.emplace_back(std::move(attributeName), std::move(value));
            } else if (!spaceOf(std::string_view(attributeName).substr(0, colon))) {
                return fail(words::kXmlPrefix, out.offset);
            }
        }
        if (!empty && !content(out, tag, depth))
            return false;
        m_spaces.resize(scope);
        return true;
    }

    bool content(XmlElement& out, const QName& tag, std::size_t depth)
    {
        std::string text;
        bool onlySpaces = true;
        while (true) {
            if (atEnd())
                return fail(words::kXmlTruncated);
            const char c = m_d[m_p];
            if (c == '<') {
                if (take("</"))
                    break;
                if (startsWith("<!") || startsWith("<?")) {
                    if (!onlyComment())
                        return false;
                    continue;
                }
                // The child is built in place. The reference stays valid through the recursion
                // because this element's list grows again only after the call returns.
                if (!element(out.children.emplace_back(), depth + 1))
                    return false;
                continue;
            }
            if (c == '&') {
                // A reference counts as text even if it yields a blank, so "&#32;" beside a child
                // element is refused as mixed content.
                onlySpaces = false;
                if (!reference(text))
                    return false;
                continue;
            }
            if (c == '>' && m_p >= 2 && m_d.substr(m_p - 2, 3) == "]]>")
                return fail(words::kXmlLessThan);
            if (!isSpace(c))
                onlySpaces = false;
            // CR LF and a lone CR both become one line feed.
            if (c == '\r') {
                if (m_p + 1 < m_d.size() && m_d[m_p + 1] == '\n')
                    ++m_p;
                text += '\n';
            } else {
                text += c;
            }
            ++m_p;
        }
        // take() has already passed the "</", so this is the offset of its "<".
        const std::size_t closing = m_p - 2;
        QName endTag;
        if (!qname(endTag))
            return false;
        spaces();
        // Compares the prefix as written, not its namespace: two prefixes bound to the same name
        // do not close each other.
        if (endTag.prefix != tag.prefix || endTag.local != tag.local || !take(">"))
            return fail(words::kXmlEndTag, closing);
        // Blanks are dropped only beside children: "<a> <b/> </a>" leaves the text empty, "<a>
        // </a>" keeps one space, and "<a>x<b/></a>" is refused.
        if (!out.children.empty()) {
            if (!onlySpaces)
                return fail(words::kXmlMixed, closing);
        } else {
            out.text = std::move(text);
        }
        return true;
    }
};

} // namespace

// The pointer leads into this element and lasts only as long as its attribute list is unchanged.
// Null means absent, which differs from a present but empty value.
const std::string* XmlElement::attribute(std::string_view attributeName) const
{
    for (const auto& [n, value] : attributes)
        if (n == attributeName)
            return &value;
    return nullptr;
}

const XmlElement* XmlElement::child(std::string_view childSpace, std::string_view childName) const
{
    for (const XmlElement& c : children)
        if (c.space == childSpace && c.name == childName)
            return &c;
    return nullptr;
}

// The tree owns its strings, so it may outlive the document's buffer.
std::variant<XmlElement, XmlError> readXml(std::string_view document)
{
    return Parser(document).document();
}

std::string escapeXml(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    forEachCarried(text, [&out](char32_t c, std::string_view bytes) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        // Escaping ">" also keeps a text containing "]]>" readable, since content() refuses that
        // sequence when literal.
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        case '\r': out += "&#13;"; break;
        case '\t': out += "&#9;"; break;
        default: out += bytes; break;
        }
    });
    return out;
}

// Applying it twice changes nothing more, because U+FFFD is itself a character XML carries.
std::string xmlCarried(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    forEachCarried(text, [&out](char32_t, std::string_view bytes) { out += bytes; });
    return out;
}

} // namespace agirlik
