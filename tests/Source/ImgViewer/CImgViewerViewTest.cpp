// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the image viewer opened through its document template in the started program: the
// picture's sizes and the scroll range, a transparent picture drawn on the window colour, files it
// cannot show (a message, no window left), and printing at the size the picture has on screen
// (poppler's pdfimages reads the printed picture's resolution).
#include "Source/MainFrameTestSupport.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "ImgViewer/CImgViewerDoc.h"
#include "ImgViewer/CImgViewerView.h"
#include "TabView/CViewManager.h"

#include "ui/CBitmap.h"
#include "ui/CMDIChildWnd.h"
#include "ui/CMultiDocTemplate.h"
#include "ui/CommonDialogTestHooks.h"
#include "ui/SystemMetrics.h"
#include "ui/UiTestHooks.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Fixture that starts the whole program for each test and records its message boxes. m_messages
// and m_types grow together, so the same index in both belongs to one box.
class CImgViewerViewTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        // Has to run before the frame is fetched, since m_pFrame is read once and then kept for
        // the whole test.
        ASSERT_TRUE(m_app.InitInstance());
        m_pFrame = m_app.GetMainFrame();
        m_folder = tarvik::test::MakeTempFolder("imgviewer");
        // Answers every box with IDOK so that no test waits for a user; a null text is stored as
        // an empty string.
        AfxSetMessageBoxHook(
            [this](LPCTSTR lpText, LPCTSTR, UINT nType)
            {
                m_messages.push_back(lpText ? lpText : "");
                m_types.push_back(nType);
                return IDOK;
            });
        // Dialog answers are queued outside the fixture, so leftovers could otherwise be used up
        // by this test's dialogs.
        AfxClearCommonDialogAnswers();
    }
    void TearDown() override
    {
        AfxClearCommonDialogAnswers();
        if (m_pFrame->GetSafeHwnd())
            m_pFrame->DestroyWindow();
        StartedProgramTest::TearDown();
    }
    // A bitmap file of the size, red with a blue first column.
    std::string WriteBitmap(int cx, int cy)
    {
        // The bytes run opposite to RGB(): 0x00FF0000 is red here, while as a COLORREF it would be
        // blue. The tests compare rendered pixels with RGB() values.
        std::vector<DWORD> bits(size_t(cx) * size_t(cy), 0x00FF0000); // 0x00RRGGBB rows
        for (int y = 0; y < cy; ++y)
            bits[size_t(y) * size_t(cx)] = 0x000000FF;
        CBitmap bitmap;
        EXPECT_TRUE(bitmap.CreateBitmap(cx, cy, 1, 32, bits.data()));
        // The name is fixed, so a second call within one test overwrites the first picture.
        const std::string path = m_folder + "/picture.bmp";
        EXPECT_TRUE(AfxSaveBitmapToFile(static_cast<HBITMAP>(bitmap.GetSafeHandle()), path.c_str()));
        return path;
    }
    // Returns null both when opening fails and when the template yields another document class.
    CImgViewerDoc* Open(const std::string& path)
    {
        return dynamic_cast<CImgViewerDoc*>(m_app.GetTemplateMember(26)->OpenDocumentFile(path.c_str()));
    }
    static CImgViewerView* ViewOf(CDocument* pDoc)
    {
        // Only the first view is looked at; a document without views gives null. pDoc itself must
        // not be null.
        POSITION pos = pDoc->GetFirstViewPosition();
        return pos ? dynamic_cast<CImgViewerView*>(pDoc->GetNextView(pos)) : nullptr;
    }

    CTarvikApp m_app;
    CMainFrame* m_pFrame = nullptr;
    std::string m_folder;
    std::vector<CString> m_messages;
    std::vector<UINT> m_types;
};
} // namespace

TEST_F(CImgViewerViewTest, APictureGetsItsNaturalSizeAndScrollRange)
{
    CImgViewerDoc* pDoc = Open(WriteBitmap(100, 50));
    ASSERT_NE(pDoc, nullptr);
    ASSERT_NE(pDoc->m_pPicture, nullptr);
    // HIMETRIC has 2540 units per inch: at 96 DPI, 100 pixels are 100 * 2540 / 96 = 2645.8,
    // rounded to 2646, and 50 pixels become 1323.
    EXPECT_EQ(pDoc->m_sizeInHiMetric, CSize(2646, 1323));
    EXPECT_EQ(pDoc->m_sizeInPix, CSize(100, 50));
    CImgViewerView* pView = ViewOf(pDoc);
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->GetTotalSize(), CSize(100, 50));
    EXPECT_EQ(m_pFrame->GetViewManager()->GetViewCount(), 1);

    // Makes the window larger than the 100 x 50 picture, so that the points checked at x = 150 and
    // y = 80 show bare background.
    m_pFrame->MDIGetActive()->MoveWindow(0, 0, 300, 200);
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(pView, image));
    EXPECT_EQ(image.At(0, 10), RGB(0, 0, 255)) << "the first column";
    EXPECT_EQ(image.At(50, 25), RGB(255, 0, 0));
    EXPECT_EQ(image.At(99, 49), RGB(255, 0, 0));
    EXPECT_EQ(image.At(150, 25), ::GetSysColor(COLOR_WINDOW)) << "right of the picture";
    EXPECT_EQ(image.At(50, 80), ::GetSysColor(COLOR_WINDOW)) << "below the picture";

    pDoc->DeleteContents();
    EXPECT_EQ(pDoc->m_pPicture, nullptr);
}

TEST_F(CImgViewerViewTest, ATransparentPictureIsDrawnOnTheWindowColour)
{
    CImgViewerDoc* pDoc = Open(TARVIK_TEST_DATA_DIR "/ImgViewer/transparent.gif");
    ASSERT_NE(pDoc, nullptr);
    DWORD dwAttributes = 0;
    // Confirms that the file really loads as transparent; otherwise the background pixels below
    // would prove nothing about transparency.
    ASSERT_EQ(pDoc->m_pPicture->get_Attributes(&dwAttributes), S_OK);
    EXPECT_TRUE(dwAttributes & PICTURE_TRANSPARENT);
    EXPECT_EQ(pDoc->m_sizeInPix, CSize(4, 2));
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(ViewOf(pDoc), image));
    EXPECT_EQ(image.At(0, 0), ::GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(image.At(1, 1), ::GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(image.At(2, 0), RGB(255, 0, 0));
    EXPECT_EQ(image.At(3, 1), RGB(255, 0, 0));
}

TEST_F(CImgViewerViewTest, AFileItCannotShowGivesItsMessageAndLeavesNoWindow)
{
    struct Case
    {
        std::string path;
        const char* pszMessage;
    } cases[] = {
        {TARVIK_TEST_DATA_DIR "/ImgViewer/not-a-picture.jpg", "ImgViewer cannot read this file."},
        {m_folder + "/missing.bmp", "ImgViewer cannot read this file."},
        {TARVIK_TEST_DATA_DIR "/ImgViewer/drawing.wmf", "cannot be shown by the image viewer"},
    };
    for (const Case& c : cases)
    {
        // Emptied for each file, so that the count of one below covers this file alone.
        m_messages.clear();
        m_types.clear();
        EXPECT_EQ(Open(c.path), nullptr) << c.path;
        ASSERT_EQ(m_messages.size(), 1u) << c.path;
        // Position 0 means the message starts with the path; the explanation may stand anywhere in
        // it.
        EXPECT_EQ(m_messages[0].Find(c.path.c_str()), 0) << m_messages[0].GetString();
        EXPECT_GE(m_messages[0].Find(c.pszMessage), 0) << m_messages[0].GetString();
        EXPECT_TRUE(m_types[0] & MB_ICONEXCLAMATION);
        // A failed open must leave neither a child window nor an entry in the view manager, so
        // both are checked.
        EXPECT_EQ(m_pFrame->MDIGetActive(), nullptr) << c.path;
        EXPECT_EQ(m_pFrame->GetViewManager()->GetViewCount(), 0) << c.path;
    }
}

TEST_F(CImgViewerViewTest, PrintingKeepsThePicturesSizeOnScreen)
{
    ASSERT_EQ(std::system("command -v pdfimages >/dev/null 2>&1"), 0)
        << "poppler-utils (pdfimages) is missing: run scripts/install-deps";
    CImgViewerDoc* pDoc = Open(WriteBitmap(192, 96));
    ASSERT_NE(pDoc, nullptr);
    const std::string pdf = m_folder + "/picture.pdf";
    AFX_COMMONDIALOG_ANSWER answer;
    answer.nResult = IDOK;
    answer.strOutputFile = pdf.c_str();
    // Queued before the command is sent, because SendMessage returns only after the print handler
    // has run and the dialog needs its answer by then.
    AfxQueueCommonDialogAnswer(AFX_DLG_PRINT, answer);
    ViewOf(pDoc)->SendMessage(WM_COMMAND, ID_FILE_PRINT);

    // pdfimages -list: page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...
    FILE* pipe = ::popen(("pdfimages -list '" + pdf + "' 2>/dev/null").c_str(), "r");
    // A valid pipe doesn't show that pdfimages succeeded; its error output is discarded, and a
    // failure surfaces as empty fields further down.
    ASSERT_NE(pipe, nullptr);
    std::string text;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        text += buffer;
    ::pclose(pipe);
    std::istringstream lines(text);
    std::string line;
    std::vector<std::string> fields;
    while (std::getline(lines, line))
    {
        std::istringstream words(line);
        std::vector<std::string> row;
        for (std::string word; words >> word;)
            row.push_back(word);
        // Skips the heading and the dashed rule, and guarantees that index 13 exists. If page 1
        // held several images, the last one would win.
        if (row.size() >= 14 && row[0] == "1")
            fields = row;
    }
    ASSERT_FALSE(fields.empty()) << text;
    // Counting the columns from 0, width is 3, height 4, x-ppi 12 and y-ppi 13.
    EXPECT_EQ(fields[3], "192");
    EXPECT_EQ(fields[4], "96");
    // 96 pixels per inch of paper: two inches by one, as on a 96-DPI screen.
    EXPECT_NEAR(std::stod(fields[12]), 96.0, 1.0) << text;
    EXPECT_NEAR(std::stod(fields[13]), 96.0, 1.0) << text;
}
