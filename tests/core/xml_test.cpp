/*
 * These tests cover writing text into XML with escapeXml and reading documents with readXml, which
 * returns either the root element or an error with a message and an offset. They check the exact
 * escapes, the way back from escaped to read text, documents that differ in form but mean the
 * same, and documents that must be refused. Each test first asserts which of the two results it
 * holds, because std::get on the other one throws.
 */
#include "xml.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace agirlik {
namespace {

TEST(Xml, escapes_the_special_characters_and_keeps_every_turkish_letter)
{
    struct Case {
        const char* name;
        std::string_view text;
        std::string_view escaped;
    };
    // A carriage return and a tab are written as references because an XML reader turns a raw
    // "\r\n" into "\n" and a raw tab in an attribute into a blank. The bytes EF BF BD are U+FFFD,
    // the replacement character, which stands in for what XML or UTF-8 does not allow.
    const Case cases[]{
        {"the five specials", "Ali & Veli <Ltd> \"x\" 'y'",
         "Ali &amp; Veli &lt;Ltd&gt; &quot;x&quot; &apos;y&apos;"},
        {"turkish letters as they are", "ÇĞİÖŞÜçğıöşü", "ÇĞİÖŞÜçğıöşü"},
        {"a carriage return and a tab kept as references", "a\r\nb\tc", "a&#13;\nb&#9;c"},
        {"a control XML cannot carry", std::string_view("a\x01z", 3), "a\xEF\xBF\xBDz"},
        {"a byte that is no UTF-8", "a\xFFz", "a\xEF\xBF\xBDz"},
        {"a cut UTF-8 sequence", "a\xC3", "a\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(escapeXml(c.text), c.escaped);
    }
}

// What escapeXml writes, readXml gives back as xmlCarried says.
TEST(Xml, an_escaped_text_reads_back_as_carried)
{
    // Chosen for what a round trip may lose: line ends of each kind, blanks at both ends, a "]]>"
    // that is refused raw in text, and an "&amp;" that must come back as those five characters and
    // not as "&". The last has three bytes in a row that cannot be carried.
    for (std::string_view text :
         {std::string_view("Ali & Veli <Ltd>"), std::string_view("çift\r\nsatır\rson\n"),
          std::string_view("]]> ve &amp;"), std::string_view("  boşluk  "),
          std::string_view("a\x01\xFF\xC3", 4)}) {
        SCOPED_TRACE(text);
        const auto read = readXml("<a>" + escapeXml(text) + "</a>");
        ASSERT_TRUE(std::holds_alternative<XmlElement>(read));
        // Compared with xmlCarried and not with the text itself, since replaced bytes do not come
        // back.
        EXPECT_EQ(std::get<XmlElement>(read).text, xmlCarried(text));
    }
}

// The same document as other software may rewrite it.
TEST(Xml, reads_the_variations_of_blanks_quotes_order_prefixes_and_comments)
{
    struct Case {
        const char* name;
        std::string_view document;
    };
    // All of these must read as the same tree. The third starts with a UTF-8 byte order mark; the
    // last spells K as &#75; and the ampersand as &#x26;.
    const Case cases[]{
        {"as written",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r xmlns=\"urn:r\" xmlns:b=\"urn:b\">"
         "<b:v u=\"KGM\" c=\"TRY\">1 &amp; 2</b:v></r>"},
        {"no declaration, attributes in another order and single quotes",
         "<r xmlns:b='urn:b' xmlns='urn:r'><b:v c='TRY' u='KGM'>1 &amp; 2</b:v></r>"},
        {"blanks and line ends between elements and in tags",
         "\xEF\xBB\xBF<?xml version='1.0'?>\r\n<r\n xmlns = \"urn:r\"\txmlns:b=\"urn:b\" >\r\n"
         "  <b:v\n   u=\"KGM\"\n   c=\"TRY\" >1 &amp; 2</b:v >\n</r >\n\n"},
        {"other prefixes, comments, character references",
         "<!-- önce --><x:r xmlns:x=\"urn:r\" xmlns:y=\"urn:b\"><!-- içinde -->"
         "<y:v u=\"&#75;GM\" c=\"TRY\">1 &#x26; 2</y:v></x:r><!-- sonra -->"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = readXml(c.document);
        // The error is read only when the assertion fails, so the std::get here does not throw on
        // a good document.
        ASSERT_TRUE(std::holds_alternative<XmlElement>(read))
            << std::get<XmlError>(read).what << " at " << std::get<XmlError>(read).offset;
        const XmlElement& root = std::get<XmlElement>(read);
        EXPECT_EQ(root.space, "urn:r");
        EXPECT_EQ(root.name, "r");
        // The child is found by its namespace and local name. The prefix cannot matter, as the
        // last document writes y where the others write b.
        const XmlElement* v = root.child("urn:b", "v");
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->text, "1 & 2");
        ASSERT_NE(v->attribute("u"), nullptr);
        EXPECT_EQ(*v->attribute("u"), "KGM");
        ASSERT_NE(v->attribute("c"), nullptr);
        EXPECT_EQ(*v->attribute("c"), "TRY");
    }
}

TEST(Xml, refuses_what_the_reader_does_not_take)
{
    struct Case {
        const char* name;
        std::string_view document;
    };
    // In the case of another prefix, p and q stand for the same namespace, so the end tag must
    // match the start tag as written and not just by meaning. The bytes C0 AF are a two-byte form
    // of "/", which UTF-8 allows only as one byte.
    const Case cases[]{
        {"nothing", ""},
        {"only blanks", "  \n"},
        {"a document type", "<!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>"},
        {"an entity of its own", "<r>&e;</r>"},
        {"an entity without its semicolon", "<r>&amp</r>"},
        {"a reference to a character XML has not", "<r>&#0;</r>"},
        {"a reference past Unicode", "<r>&#x110000;</r>"},
        {"a CDATA section", "<r><![CDATA[x]]></r>"},
        {"a processing instruction", "<r><?pi x?></r>"},
        {"another encoding", "<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?><r/>"},
        {"another version", "<?xml version=\"1.1\"?><r/>"},
        {"a declaration not at the start", " <?xml version=\"1.0\"?><r/>"},
        {"a byte that is no UTF-8", "<r>\xFF</r>"},
        {"an overlong UTF-8 form", "<r>\xC0\xAF</r>"},
        {"a control character", std::string_view("<r>\x01</r>", 9)},
        {"an end tag of another element", "<r><a></b></r>"},
        {"an end tag of another prefix", "<p:r xmlns:p=\"u\" xmlns:q=\"u\"></q:r>"},
        {"a prefix never declared", "<p:r/>"},
        {"an attribute's prefix never declared", "<r p:a=\"1\"/>"},
        {"an attribute twice", "<r a=\"1\" a=\"2\"/>"},
        {"an attribute without quotes", "<r a=1/>"},
        {"attributes without a blank between them", "<r a=\"1\"b=\"2\"/>"},
        {"a < in an attribute", "<r a=\"<\"/>"},
        {"a ]]> in text", "<r>a]]>b</r>"},
        {"text beside elements", "<r>a<b/></r>"},
        {"a second root", "<r/><r/>"},
        {"text after the root", "<r/>x"},
        {"a comment with --", "<r><!-- a -- b --></r>"},
        {"an unfinished comment", "<r><!-- a"},
        {"a name that starts with a digit", "<1r/>"},
        {"a name with two colons", "<a:b:c xmlns:a=\"u\"/>"},
        {"cut short in an attribute", "<r a=\"1"},
        {"cut short in text", "<r>abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = readXml(c.document);
        ASSERT_TRUE(std::holds_alternative<XmlError>(read));
        // The offset may equal the size, for a document that ends too early; for the empty one it
        // can only be 0.
        EXPECT_LE(std::get<XmlError>(read).offset, c.document.size());
        EXPECT_FALSE(std::get<XmlError>(read).what.empty());
    }
}

TEST(Xml, refuses_elements_nested_past_the_limit_and_takes_them_at_it)
{
    // Gives as many elements as the depth, one inside the other, with the root counted as the
    // first.
    const auto nested = [](std::size_t depth) {
        std::string document;
        for (std::size_t i = 0; i < depth; ++i)
            document += "<a>";
        for (std::size_t i = 0; i < depth; ++i)
            document += "</a>";
        return document;
    };
    // The limit itself is still accepted and one level more is not. The 100000 levels check that a
    // document far past the limit also ends in an ordinary error.
    EXPECT_TRUE(std::holds_alternative<XmlElement>(readXml(nested(kMaxXmlDepth))));
    EXPECT_TRUE(std::holds_alternative<XmlError>(readXml(nested(kMaxXmlDepth + 1))));
    EXPECT_TRUE(std::holds_alternative<XmlError>(readXml(nested(100000))));
}

} // namespace
} // namespace agirlik
