// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmarks: ProgramBenchHome, what a benchmark of the started program needs before its
// CTarvikApp: the offscreen platform, a settings folder of its own as TARVIK_HOME holding the
// shipped preference.xml, and the user-interface layer for tests with the program's resources.
// The folder goes with the object. Used by the tree, Oracle, InterBase, MySQL and DB2 tree,
// form-fill and DDL extract benchmarks.
#pragma once

#include "ui/CResourceManager.h"
#include "ui/UiTestHooks.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

class ProgramBenchHome
{
public:
    // pszName names the folder (under the system's temporary folder, with a unique ending);
    // pszShareDir holds preference.xml, pszResourceDir the program's resources.
    ProgramBenchHome(const char* pszName, const char* pszShareDir, const char* pszResourceDir)
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        std::string folder =
            (std::filesystem::temp_directory_path() / (std::string(pszName) + "-XXXXXX")).string();
        if (!mkdtemp(folder.data()))
            return;
        m_folder = folder;
        setenv("TARVIK_HOME", m_folder.c_str(), 1);
        std::error_code error;
        std::filesystem::copy_file(std::string(pszShareDir) + "/preference.xml", m_folder + "/preference.xml",
                                   error);
        m_bReady = !error && AfxInitUiForTests() && AfxAddResourceFolder(pszResourceDir);
    }
    ~ProgramBenchHome()
    {
        std::error_code error;
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder, error);
    }
    ProgramBenchHome(const ProgramBenchHome&) = delete;
    ProgramBenchHome& operator=(const ProgramBenchHome&) = delete;

    // TRUE when the folder, the settings and the user-interface layer are in place.
    bool IsReady() const { return m_bReady; }
    // The settings folder (empty when it could not be made).
    const std::string& Folder() const { return m_folder; }

private:
    std::string m_folder;
    bool m_bReady = false;
};
