// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Support of the Find in Files tests: the started program (its output bar's find pane and its work
// bar), a fresh temporary folder per test with helpers that write files of a given text, size and
// modification time, and readers of the find pane's lines and their details.
#pragma once

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AOutputBar.h"
#include "WorkBarTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

class FindInFilesTest : public WorkBarTest
{
protected:
    void SetUp() override
    {
        WorkBarTest::SetUp();
        m_app = std::make_unique<CTarvikApp>();
        Start(*m_app);
        m_root = tarvik::test::MakeTempFolder("find") + "/";
        Frame()->ShowOutputBar(TRUE);
        Output()->ClearFindResults();
    }
    void TearDown() override
    {
        if (m_app && m_app->GetMainFrame())
            m_app->GetMainFrame()->DestroyWindow();
        m_app.reset();
        WorkBarTest::TearDown();
    }
    CMainFrame* Frame() { return m_app->GetMainFrame(); }
    AOutputBar* Output() { return Frame()->GetOutputBar(); }

    // Writes the file (folders made as needed) below the test's folder; returns its full path.
    std::string Write(const std::string& relative, const std::string& text)
    {
        const std::string path = m_root + relative;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        EXPECT_TRUE(tarvik::test::WriteFile(path, text)) << path;
        return path;
    }
    std::string WriteSized(const std::string& relative, size_t size)
    {
        return Write(relative, std::string(size, 'x'));
    }
    // Sets the file's last access and last write time (seconds since 1970, UTC).
    static void SetTime(const std::string& path, time_t when)
    {
        struct timespec times[2] = {{when, 0}, {when, 0}};
        EXPECT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
    }

    // The find pane's lines (without the empty last one).
    std::vector<std::string> PaneLines()
    {
        std::vector<std::string> lines;
        const std::string text = Output()->GetPaneText(AOutputPaneEdit::kFindPane).str();
        size_t start = 0;
        while (start < text.size())
        {
            size_t end = text.find('\n', start);
            if (end == std::string::npos)
                end = text.size();
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        while (!lines.empty() && lines.back().empty())
            lines.pop_back();
        return lines;
    }
    // The details of the pane's line (zero-based) as "line,column,file".
    std::string Details(int nLine)
    {
        const AOutputBar::FindDetails details = Output()->GetFindDetails(nLine + 2);
        return details.strLine.str() + "," + details.strColumn.str() + "," + details.strFile.str();
    }

    std::unique_ptr<CTarvikApp> m_app;
    std::string m_root; // ends with "/"
};
