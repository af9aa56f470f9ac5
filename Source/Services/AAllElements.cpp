// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AAllElements, the object-kind catalogue entry and the element-type ranges.
#include "Services/AAllElements.h"

// Builds a catalogue entry whose label is composed once and then stored, so a change of language
// shows only after SetLabel runs again. The two static functions need no entry: one turns an
// element-type number into a server kind, the other turns that kind into the name used in the
// label.
AAllElements::AAllElements(int nKindId, int nDatabaseType, UINT nLabelId)
{
    Set(nKindId, nDatabaseType, nLabelId);
}

void AAllElements::Set(int nKindId, int nDatabaseType, UINT nLabelId)
{
    m_nKindId = nKindId;
    m_nDatabaseType = nDatabaseType;
    // Comes last because SetLabel reads m_nDatabaseType for the name in brackets.
    SetLabel(nLabelId);
}

void AAllElements::SetLabel(UINT nLabelId)
{
    m_nLabelId = nLabelId;
    CString label;
    label.LoadString(nLabelId);
    label += " (";
    // An unknown type adds nothing here, which leaves a label such as "Views ()".
    label += GetDatabaseDisplayName(m_nDatabaseType);
    label += ")";
    m_strLabel = label;
}

int AAllElements::GetDatabaseTypeOfElement(int nElementType)
{
    // Oracle has two hundreds (100-299); every later server kind has one, in kind order.
    if (nElementType >= 100 && nElementType <= 299)
        return 1;
    // Integer division drops the last two digits: 300 gives 3 - 1 = 2, and 1299 gives 12 - 1 = 11.
    if (nElementType >= 300 && nElementType <= 1299)
        return nElementType / 100 - 1;
    return -1;
}

CString AAllElements::GetDatabaseDisplayName(int nDatabaseType)
{
    // The order must match the kinds GetDatabaseTypeOfElement returns, since kind n reads entry n
    // - 1.
    static const char* const names[] = {"Oracle",
                                        "MySql",
                                        "Birdstep(Velocis)",
                                        "Interbase",
                                        "PostgreSQL",
                                        "MSSQLServer",
                                        "DB2",
                                        "Ingres",
                                        "Sand Analytic Server",
                                        "Sand Searchable Archiver",
                                        "NORQ Server"};
    if (nDatabaseType < 1 || nDatabaseType > static_cast<int>(sizeof names / sizeof names[0]))
        return CString();
    return CString(names[nDatabaseType - 1]);
}
