// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the export tests: the entries of a zip archive (an .xlsx workbook is one) read
// with minizip, and the cells of an .xlsx sheet by their A1 names.
#pragma once

#include <unzip.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

// Entry name -> content; empty when the archive cannot be read.
inline std::map<std::string, std::string> ReadZip(const std::string& path)
{
    std::map<std::string, std::string> entries;
    unzFile zip = unzOpen64(path.c_str());
    if (!zip)
        return entries;
    for (int rc = unzGoToFirstFile(zip); rc == UNZ_OK; rc = unzGoToNextFile(zip))
    {
        char name[512];
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof(name), nullptr, 0, nullptr, 0) != UNZ_OK ||
            unzOpenCurrentFile(zip) != UNZ_OK)
            break;
        std::string content;
        char buffer[8192];
        int n;
        while ((n = unzReadCurrentFile(zip, buffer, sizeof(buffer))) > 0)
            content.append(buffer, static_cast<size_t>(n));
        unzCloseCurrentFile(zip);
        entries[name] = content;
    }
    unzClose(zip);
    return entries;
}

// Cell name -> text of the first sheet's string cells (inline or shared strings).
inline std::map<std::string, std::string> ReadSheetCells(const std::string& path)
{
    std::map<std::string, std::string> cells;
    const auto entries = ReadZip(path);
    const auto sheet = entries.find("xl/worksheets/sheet1.xml");
    if (sheet == entries.end())
        return cells;
    const std::regex text("<t[^>]*>([^<]*)</t>");
    std::vector<std::string> shared;
    if (const auto table = entries.find("xl/sharedStrings.xml"); table != entries.end())
    {
        const std::regex item("<si>(.*?)</si>");
        for (auto it = std::sregex_iterator(table->second.begin(), table->second.end(), item);
             it != std::sregex_iterator(); ++it)
        {
            const std::string inner = (*it)[1];
            std::smatch match;
            shared.push_back(std::regex_search(inner, match, text) ? std::string(match[1]) : std::string());
        }
    }
    const std::regex cell("<c r=\"([A-Z]+[0-9]+)\"([^>]*)>(.*?)</c>");
    const std::regex index("<v>([0-9]+)</v>");
    for (auto it = std::sregex_iterator(sheet->second.begin(), sheet->second.end(), cell);
         it != std::sregex_iterator(); ++it)
    {
        const std::string attributes = (*it)[2];
        const std::string inner = (*it)[3];
        std::smatch match;
        if (attributes.find("t=\"s\"") != std::string::npos)
        {
            if (std::regex_search(inner, match, index) && std::stoul(match[1]) < shared.size())
                cells[(*it)[1]] = shared[std::stoul(match[1])];
        }
        else if (std::regex_search(inner, match, text))
            cells[(*it)[1]] = match[1];
    }
    return cells;
}
