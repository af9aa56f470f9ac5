// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The start-up and saving shared by the screenshot helper tools (see ScreenshotSupport.h).
#include "ScreenshotSupport.h"

#include "ui/CBitmap.h"
#include "ui/CDC.h"
#include "ui/WindowFunctions.h"
#include "ui/CImageList.h"
#include "ui/CResourceManager.h"
#include "ui/UiTestHooks.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

// Sets up an isolated run for a screenshot tool and turns its windows into PNG files. The session
// object comes first: it fixes the platform and settings folder in the environment before the
// window layer starts, and its destructor deletes that folder. MakeDemoDatabase works inside the
// same folder and edits the preferences copied there at the start. The save functions render
// through bitmaps and report on stdout or stderr, and the remaining helpers supply an owner window
// and a test image.
ScreenshotSession::ScreenshotSession(bool bPreferences)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // mkdtemp replaces the six X in place, so the template has to be a writable string that ends
    // with them.
    std::string home = (std::filesystem::temp_directory_path() / "tarvik-screenshot-XXXXXX").string();
    if (!mkdtemp(home.data()))
    {
        std::perror("mkdtemp");
        return;
    }
    // Set only once the folder exists: an empty m_home tells the destructor that there is nothing
    // to remove.
    m_home = home;
    setenv("TARVIK_HOME", m_home.c_str(), 1);
    if (bPreferences)
    {
        std::error_code error;
        std::filesystem::copy_file(TARVIK_SHARE_DIR "/preference.xml", m_home + "/preference.xml",
                                   std::filesystem::copy_options::overwrite_existing, error);
        if (error)
        {
            std::fprintf(stderr, "cannot copy preference.xml into %s\n", m_home.c_str());
            return;
        }
    }
    // Resources are added only after the window layer has started; an earlier return leaves
    // m_bReady false.
    m_bReady = AfxInitUiForTests() && AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR);
    if (!m_bReady)
        std::fprintf(stderr, "cannot start the window layer with the program's resources\n");
}

ScreenshotSession::~ScreenshotSession()
{
    if (!m_home.empty())
    {
        // The overload with an error code does not throw for a file that cannot be removed, which
        // matters in a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_home, ignored);
    }
}

bool ScreenshotSession::MakeDemoDatabase() const
{
    const std::string demo = m_home + "/demo/tarvik-demo.fdb";
    // The shell's status is that of isql-fb, the last command of the pipe, or of mkdir when that
    // fails. With -bail isql-fb stops at the first failing statement, so a half-filled database is
    // reported as a failure.
    const std::string command = "mkdir -p '" + m_home +
                                "/demo' && { printf \"CREATE DATABASE '%s' USER 'SYSDBA';\\n\" '" + demo +
                                "'; cat share/demo/tarvik-demo.sql; } | isql-fb -q -bail >/dev/null";
    if (std::system(command.c_str()) != 0)
    {
        std::fprintf(stderr, "the demo database could not be made\n");
        return false;
    }
    const std::string preferences = m_home + "/preference.xml";
    std::stringstream text;
    text << std::ifstream(preferences).rdbuf();
    std::string xml = text.str();
    const size_t at = xml.find("@TARVIK_DEMO_DATABASE@");
    if (at != std::string::npos)
        xml.replace(at, 22, demo);
    // Opening the stream empties the file, so the whole text has to be in xml before this line.
    // Without the placeholder the text goes back as it was read.
    std::ofstream(preferences) << xml;
    return true;
}

bool CreateScreenshotOwner(CWnd& owner, LPCTSTR lpszCaption, int cx, int cy)
{
    if (!owner.CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), lpszCaption, WS_OVERLAPPEDWINDOW, 0, 0, cx, cy,
                        nullptr, nullptr))
        return false;
    owner.ShowWindow(SW_SHOW);
    return true;
}

bool SaveScreenshot(CWnd* pWnd, const std::string& path, BOOL bClientArea)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ignored;
    // A bare file name such as "a.png" has an empty parent path, so there is no folder to make. A
    // folder that cannot be made shows up as a failed save below.
    if (!folder.empty())
        std::filesystem::create_directories(folder, ignored);
    CBitmap bitmap;
    if (!AfxRenderWindowToBitmap(pWnd, bitmap, bClientArea) || !AfxSaveBitmapToFile(bitmap, path.c_str()))
    {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

bool SaveScreenshotWithPopups(CWnd* pWnd, const std::vector<CWnd*>& popups, const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ignored;
    if (!folder.empty())
        std::filesystem::create_directories(folder, ignored);
    CRect frame;
    pWnd->GetWindowRect(&frame);
    // Grows to the bounding box in screen coordinates. A window at (0,0)-(400,300) with a popup at
    // (350,280)-(500,380) gives a canvas of 500 x 380.
    CRect all = frame;
    for (CWnd* pPopup : popups)
    {
        CRect rc;
        pPopup->GetWindowRect(&rc);
        all.UnionRect(&all, &rc);
    }
    CBitmap base;
    bool ok = AfxRenderWindowToBitmap(pWnd, base, FALSE) != FALSE;
    // The canvas takes its colour format from the screen, because a fresh memory device context
    // holds a monochrome bitmap.
    const HDC hScreen = ::GetDC(nullptr);
    CBitmap canvas;
    ok = ok && canvas.CreateCompatibleBitmap(CDC::FromHandle(hScreen), all.Width(), all.Height());
    ::ReleaseDC(nullptr, hScreen);
    if (ok)
    {
        CDC target;
        target.CreateCompatibleDC(nullptr);
        CBitmap* pOldTarget = target.SelectObject(&canvas);
        target.FillSolidRect(0, 0, all.Width(), all.Height(), RGB(255, 255, 255));
        CDC source;
        source.CreateCompatibleDC(nullptr);
        CBitmap* pOldSource = source.SelectObject(&base);
        // Subtracting the box's corner turns screen into canvas coordinates: a popup that starts
        // 20 pixels left of the window moves the window to x = 20.
        target.BitBlt(frame.left - all.left, frame.top - all.top, frame.Width(), frame.Height(), &source, 0,
                      0, SRCCOPY);
        for (CWnd* pPopup : popups)
        {
            CBitmap image;
            // A popup that cannot be rendered is left out, and the picture is still saved.
            if (!AfxRenderWindowToBitmap(pPopup, image, FALSE))
                continue;
            CRect rc;
            pPopup->GetWindowRect(&rc);
            source.SelectObject(&image);
            target.BitBlt(rc.left - all.left, rc.top - all.top, rc.Width(), rc.Height(), &source, 0, 0,
                          SRCCOPY);
            // The popup's bitmap must leave the device context before it is destroyed at the end
            // of this pass.
            source.SelectObject(&base);
        }
        source.SelectObject(pOldSource);
        target.SelectObject(pOldTarget);
        ok = AfxSaveBitmapToFile(canvas, path.c_str()) != FALSE;
    }
    if (!ok)
    {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

void AddDiscImage(CImageList& images, COLORREF colour)
{
    // Magenta as a 0x00RRGGBB pixel, the same colour as the mask given to Add below, so what the
    // disc leaves uncovered becomes transparent.
    std::vector<DWORD> bits(16 * 16, 0x00FF00FF);
    for (int y = 0; y < 16; ++y)
    {
        for (int x = 0; x < 16; ++x)
        {
            const int dx = x - 8;
            const int dy = y - 8;
            // Radius 6 around (8, 8): dx = 6, dy = 0 gives 36 and is inside, dx = 5, dy = 4 gives
            // 41 and is outside. The channels are reordered because a COLORREF keeps red in its
            // low byte while the pixel keeps blue there.
            if (dx * dx + dy * dy <= 36)
                bits[static_cast<size_t>(y * 16 + x)] =
                    (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
        }
    }
    CBitmap bitmap;
    bitmap.Attach(CreateBitmap(16, 16, 1, 32, bits.data()));
    images.Add(&bitmap, RGB(255, 0, 255));
}
