// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Forum client: AKnowledgeBaseEntry (see AKnowledgeBaseEntry.h): the category table's item texts
// and forum ids, and the lookup of an item's forum.
#include "KnowledgeBase/AKnowledgeBaseEntry.h"

namespace
{
const char* const kItemTexts[AKnowledgeBaseEntry::kForumCount] = {
    // TarvikSQL
    "News", "Tips and Tricks", "General questions",
    // DB server software
    "Oracle", "MySQL", "Sybase", "PostgreSQL", "Microsoft SQL Server", "DB2", "Informix", "Birdstep RDM",
    "Others",
    // Languages
    "SQL and PL/SQL", "Java", "Perl and the DBI", "Unix Shell Scripts", "PHP", "ASP",
    "Delphi, Visual Basic, C etc.",
    // PC database
    "Microsoft Access", "Filemaker", "Corel paradox", "Other PC databases",
    // General
    "Applications and Tools", "Database concept and design", "Chit Chat", "Marketplace",
    "Suggestions and Feedback"};

const char* const kStandardIds[AKnowledgeBaseEntry::kForumCount] = {
    "3",  "2",  "36",                                    // TarvikSQL
    "4",  "5",  "-1", "-1", "32", "-1", "-1", "8", "-1", // DB server software
    "18", "-1", "-1", "-1", "-1", "-1", "10",            // Languages
    "-1", "-1", "-1", "-1",                              // PC database
    "-1", "-1", "13", "-1", "-1"};                       // General

constexpr int kServerFirst = AKnowledgeBaseEntry::kProductForums;
constexpr int kLanguageFirst = kServerFirst + AKnowledgeBaseEntry::kServerForums;
constexpr int kPcDatabaseFirst = kLanguageFirst + AKnowledgeBaseEntry::kLanguageForums;
constexpr int kGeneralFirst = kPcDatabaseFirst + AKnowledgeBaseEntry::kPcDatabaseForums;
} // namespace

const char* const* AKnowledgeBaseEntry::GetForumItemTexts()
{
    return kItemTexts;
}

void AKnowledgeBaseEntry::SetIds(int nFirst, const CString* pIds, int nCount)
{
    for (int i = 0; i < nCount; ++i)
        m_forumIds[nFirst + i] = pIds[i];
}

void AKnowledgeBaseEntry::SetProductForumIds(const CString& a, const CString& b, const CString& c)
{
    const CString ids[kProductForums] = {a, b, c};
    SetIds(0, ids, kProductForums);
}

void AKnowledgeBaseEntry::SetServerForumIds(const CString ids[kServerForums])
{
    SetIds(kServerFirst, ids, kServerForums);
}

void AKnowledgeBaseEntry::SetLanguageForumIds(const CString ids[kLanguageForums])
{
    SetIds(kLanguageFirst, ids, kLanguageForums);
}

void AKnowledgeBaseEntry::SetPcDatabaseForumIds(const CString ids[kPcDatabaseForums])
{
    SetIds(kPcDatabaseFirst, ids, kPcDatabaseForums);
}

void AKnowledgeBaseEntry::SetGeneralForumIds(const CString ids[kGeneralForums])
{
    SetIds(kGeneralFirst, ids, kGeneralForums);
}

void AKnowledgeBaseEntry::SetStandardForumIds()
{
    CString ids[kForumCount];
    for (int i = 0; i < kForumCount; ++i)
        ids[i] = kStandardIds[i];
    SetProductForumIds(ids[0], ids[1], ids[2]);
    SetServerForumIds(ids + kServerFirst);
    SetLanguageForumIds(ids + kLanguageFirst);
    SetPcDatabaseForumIds(ids + kPcDatabaseFirst);
    SetGeneralForumIds(ids + kGeneralFirst);
}

const CString* AKnowledgeBaseEntry::GetForumId(const CString& itemText) const
{
    for (int i = 0; i < kForumCount; ++i)
        if (itemText == kItemTexts[i])
            return m_forumIds[i] == "-1" ? nullptr : &m_forumIds[i];
    return nullptr;
}
