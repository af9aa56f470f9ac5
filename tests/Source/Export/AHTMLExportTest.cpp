// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the HTML table writer: the table frame, empty cells, markup characters of the data
// escaped, the umlaut entities of the UTF-8 letters, and the editor buffer's line end.
#include "ExportTestSupport.h"

#include "Export/AHTMLExport.h"

TEST_F(ExportTest, HtmlTableEscapesMarkupAndWritesUmlautEntities)
{
    Fill({{"name", "note"},
          {"M\xC3\xBCller & <S\xC3\xB6hne>", ""},
          {"\"q\" \xC3\x84\xC3\x96\xC3\x9C\xC3\xA4", "\xC3\x9F\r"}},
         {CMyGridView::kText, CMyGridView::kText});
    struct Case
    {
        int lineEndMode;
        const char* eol;
    };
    for (const Case& c : {Case{-1, "\n"}, Case{0, "\r\n"}})
    {
        AHTMLExport writer(m_pView, c.lineEndMode < 0 ? nullptr : Editor(c.lineEndMode));
        ASSERT_TRUE(Export(writer, Path("table.html")));
        const std::string eol = c.eol;
        EXPECT_EQ(Read(Path("table.html")),
                  "<TABLE BORDER = \"0\" WIDTH=\"100%\">\n" + eol +
                      "\t<TR>\t<TD>M&uuml;ller &amp; &lt;S&ouml;hne&gt;</TD>\t<TD>&nbsp;</TD>\t</TR>" + eol +
                      "\t<TR>\t<TD>&quot;q&quot; &Auml;&Ouml;&Uuml;&auml;</TD>\t<TD>&szlig; </TD>\t</TR>" +
                      eol + "</TABLE>" + eol)
            << c.lineEndMode;
        EXPECT_EQ(writer.GetExportedCount(), 2);
    }
}
