#pragma once
// A small, strict XML 1.0 reader and the escaping its writer needs: enough for the quote's file
// (quote_file.h) and for the same document as other software may rewrite it (other blanks
// between elements, attributes in another order or quoted with ', other namespace prefixes,
// comments). Everything else is refused: a document type declaration, entities other than the
// five predefined ones and character references, CDATA sections, processing instructions other
// than the XML declaration, an encoding other than UTF-8, bytes that are no UTF-8 or no XML
// character.
//
//   escapeXml("Ali & Veli <Ltd>")  -> "Ali &amp; Veli &lt;Ltd&gt;"
//   readXml("<a x='1'>b &amp; c</a>") -> element "a", attribute x = "1", text "b & c"
//
// The work is bounded: one pass over at most kMaxXmlBytes, elements nested at most
// kMaxXmlDepth deep, at most kMaxXmlElements elements.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace agirlik {

inline constexpr std::size_t kMaxXmlBytes = 64u << 20;
inline constexpr std::size_t kMaxXmlDepth = 32;
inline constexpr std::size_t kMaxXmlElements = 1'000'000;

struct XmlElement {
    std::string space; // the namespace's name (its URI), empty for none
    std::string name;  // the local name, without its prefix
    // The attributes without a prefix, in the document's order (xmlns declarations left out).
    std::vector<std::pair<std::string, std::string>> attributes;
    // The character data of an element without children; an element with children holds only
    // blanks between them, which are dropped.
    std::string text;
    std::vector<XmlElement> children;
    std::size_t offset = 0; // of its "<" in the document

    const std::string* attribute(std::string_view attributeName) const;
    // The first child of that namespace and name, if one.
    const XmlElement* child(std::string_view childSpace, std::string_view childName) const;
};

// Why a document is refused, and the byte where it was seen.
struct XmlError {
    std::size_t offset = 0;
    std::string_view what; // in Turkish (quote_file_words.h)
};

std::variant<XmlElement, XmlError> readXml(std::string_view document);

// Text as element content or an attribute value: the five special characters as entities, a
// carriage return and a tab as character references (which a reader keeps, where it would turn
// a literal one into a line feed or a blank). Bytes that are no UTF-8, and characters XML 1.0
// cannot carry (controls other than tab, line feed and carriage return), become U+FFFD.
std::string escapeXml(std::string_view text);

// The text as escapeXml carries it through a document: what a reader gives back of it.
std::string xmlCarried(std::string_view text);

} // namespace agirlik
