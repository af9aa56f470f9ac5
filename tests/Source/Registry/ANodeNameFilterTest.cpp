// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the node filter that every XML reader's tree walker is made with.
#include "Registry/ANodeNameFilter.h"

#include <gtest/gtest.h>

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMTreeWalker.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include <cstring>
#include <string>
#include <vector>

using namespace xercesc;

namespace
{
class ANodeNameFilterTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { XMLPlatformUtils::Initialize(); }
    static void TearDownTestSuite() { XMLPlatformUtils::Terminate(); }

    // The node names a walker made with the filter visits below the document, in walk order.
    static std::vector<std::string> Walk(const char* xml, ANodeNameFilter& filter)
    {
        XercesDOMParser parser;
        MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml), std::strlen(xml), "test");
        parser.parse(source);
        DOMDocument* document = parser.getDocument();
        std::vector<std::string> names;
        if (!document)
            return names;
        DOMTreeWalker* walker = document->createTreeWalker(document, DOMNodeFilter::SHOW_ALL, &filter, true);
        for (DOMNode* node = walker->nextNode(); node; node = walker->nextNode())
        {
            char* name = XMLString::transcode(node->getNodeName());
            names.emplace_back(name);
            XMLString::release(&name);
        }
        walker->release();
        return names;
    }
};

const char kDocument[] = "<Dialog><Connections><Connections>x</Connections><Oracle/></Connections>"
                         "<General><Connections/></General></Dialog>";

TEST_F(ANodeNameFilterTest, FilterWithoutANameRejectsEveryNode)
{
    ANodeNameFilter filter;
    EXPECT_TRUE(Walk(kDocument, filter).empty());
    EXPECT_TRUE(filter.IsExcludeMode());
    EXPECT_STREQ(filter.GetNodeName(), "");
}

TEST_F(ANodeNameFilterTest, EmptyNameInExcludeModeVisitsEveryNode)
{
    ANodeNameFilter filter;
    filter.SetNodeName("");
    EXPECT_EQ(Walk(kDocument, filter),
              (std::vector<std::string>{"Dialog", "Connections", "Connections", "#text", "Oracle", "General",
                                        "Connections"}));
}

TEST_F(ANodeNameFilterTest, ExcludeModeLeavesOutTheNamedNodesWithTheirSubtrees)
{
    ANodeNameFilter filter;
    filter.SetNodeName("Connections");
    EXPECT_STREQ(filter.GetNodeName(), "Connections");
    EXPECT_EQ(Walk(kDocument, filter), (std::vector<std::string>{"Dialog", "General"}));
}

// Other nodes used to be skipped, so the walker still descended into them and found the
// "Connections" below "General".
TEST_F(ANodeNameFilterTest, IncludeModeVisitsOnlyNamedNodesWhoseAncestorsAreNamedSoToo)
{
    const char document[] = "<Connections><Connections><Oracle/><Connections/></Connections>"
                            "<General><Connections/></General></Connections>";
    ANodeNameFilter filter;
    filter.SetNodeName("Connections");
    filter.SetExcludeMode(FALSE);
    EXPECT_FALSE(filter.IsExcludeMode());
    EXPECT_EQ(Walk(document, filter),
              (std::vector<std::string>{"Connections", "Connections", "Connections"}));
    // The document element here is not named so, and nothing below it is reached.
    EXPECT_TRUE(Walk(kDocument, filter).empty());
}
} // namespace
