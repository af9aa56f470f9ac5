// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmarks: ProgramHome, a settings folder of the benchmark's own for the program it starts
// offscreen: a new temporary folder named TARVIK_HOME, holding the shipped preference.xml, and
// removed again when the object goes. Used by the benchmarks that start the main frame.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

class ProgramHome
{
public:
    // pszPrefix names the folder ("tarvik-tree-bench"); pszShareDir holds preference.xml.
    ProgramHome(const char* pszPrefix, const char* pszShareDir)
    {
        std::string path =
            (std::filesystem::temp_directory_path() / (std::string(pszPrefix) + "-XXXXXX")).string();
        if (!mkdtemp(path.data()))
            return;
        m_path = path;
        setenv("TARVIK_HOME", m_path.c_str(), 1);
        std::error_code error;
        std::filesystem::copy_file(std::string(pszShareDir) + "/preference.xml", m_path + "/preference.xml",
                                   error);
        m_bValid = !error;
    }
    ~ProgramHome()
    {
        std::error_code error;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, error);
    }
    ProgramHome(const ProgramHome&) = delete;
    ProgramHome& operator=(const ProgramHome&) = delete;

    // The folder was made and holds the settings.
    bool IsValid() const { return m_bValid; }

private:
    std::string m_path;
    bool m_bValid = false;
};
