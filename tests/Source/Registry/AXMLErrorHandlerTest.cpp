// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the parse error handler every XML reader installs: warnings do not stop a parse, the
// first error or fatal error ends it as an exception that holds its position.
#include "Registry/AXMLErrorHandler.h"

#include "Registry/XmlFileParser.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMNodeList.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <cstring>

using namespace xercesc;

namespace
{
class AXMLErrorHandlerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { XMLPlatformUtils::Initialize(); }
    static void TearDownTestSuite() { XMLPlatformUtils::Terminate(); }
};

TEST_F(AXMLErrorHandlerTest, DocumentWithOnlyWarningsLoadsCompletely)
{
    // Attribute lists for an undeclared element and a repeated attribute are warnings.
    const std::string path = tarvik::test::MakeTempFolder("warnings") + "/syntax.xml";
    ASSERT_TRUE(tarvik::test::WriteFile(path, "<!DOCTYPE r [<!ELEMENT r (e*)><!ELEMENT e (#PCDATA)>\n"
                                              "<!ATTLIST q a CDATA #IMPLIED>\n"
                                              "<!ATTLIST r a CDATA #IMPLIED><!ATTLIST r a CDATA #IMPLIED>]>\n"
                                              "<r a=\"1\"><e>one</e><e>two</e></r>"));
    AXmlDomParser parser;
    AXMLErrorHandler handler;
    const XmlParseResult result = XmlParseFile(parser, handler, CString(path.c_str()));
    ASSERT_EQ(result.outcome, XmlParseResult::kParsed);
    ASSERT_NE(result.document, nullptr);
    EXPECT_EQ(result.document->getDocumentElement()->getElementsByTagName(u"e")->getLength(), 2u);
    result.document->release();
}

TEST_F(AXMLErrorHandlerTest, FirstErrorEndsTheParseWithItsPosition)
{
    struct Case
    {
        const char* id;
        const char* xml;
        XMLFileLoc line;
        XMLFileLoc column;
    };
    // Each document has a second, later fault that must not be the one reported. The column is
    // where the scanner stood, just after the faulty name.
    const Case cases[] = {
        {"validity error", "<!DOCTYPE r [<!ELEMENT r (e*)><!ELEMENT e EMPTY>]>\n<r>\n  <x/>\n  <y/>\n</r>", 3,
         5},
        {"fatal error", "<r>\n<e></f>\n<g></h>\n</r>", 2, 6},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        XercesDOMParser parser;
        AXMLErrorHandler handler;
        parser.setValidationScheme(XercesDOMParser::Val_Auto);
        parser.setErrorHandler(&handler);
        MemBufInputSource source(reinterpret_cast<const XMLByte*>(c.xml), std::strlen(c.xml), "test");
        bool thrown = false;
        try
        {
            parser.parse(source);
        }
        catch (const SAXParseException& e)
        {
            thrown = true;
            EXPECT_EQ(e.getLineNumber(), c.line);
            EXPECT_EQ(e.getColumnNumber(), c.column);
        }
        EXPECT_TRUE(thrown);
    }
}
} // namespace
