// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: AMenu's command table, its command pictures and the entries it appends.
#include "AMenu/AMenu.h"

#include "ui/CBitmap.h"
#include "ui/CDC.h"
#include "ui/CImageList.h"
#include "ui/CResourceManager.h"
#include "ui/CWinApp.h"

#include <vector>

// The class record names CMenu as the base: kind queries see AMenu beside BCMenu, not below it.
IMPLEMENT_DYNAMIC(AMenu, CMenu)

namespace
{
// Command id, default caption (string id), picture (-1: none).
const AMenu::CommandEntry kCommands[] = {
    {295, 466, 0},     // Op&en File Tabs
    {297, 476, 29},    // Ne&xt Window
    {298, 477, 30},    // P&revious Window
    {299, 468, 22},    // C&lose All
    {300, 470, 24},    // &Save All
    {301, 478, 0},     // &Windows...
    {313, 469, 23},    // &Destroy All
    {1124, 761, -1},   // Delete Del
    {1125, 762, -1},   // Delete all
    {1126, 761, -1},   // Delete Del
    {1127, 762, -1},   // Delete all
    {1128, 814, -1},   // &Delete all privileges
    {1129, 815, -1},   // &Set all privileges
    {1130, 820, -1},   // &Toggle all privileges
    {1131, 873, -1},   // Delete all selected entries
    {1135, 939, -1},   // Select &all
    {1136, 941, -1},   // Select all &new tutorials
    {1137, 940, -1},   // Select all &updateable tutorials
    {1138, 942, -1},   // &Unselect all
    {1143, 1009, -1},  // Remove clone object
    {1144, 1124, -1},  // Save Dialogparameter
    {1145, 1125, -1},  // Delete all entries
    {1146, 1127, -1},  // Select all entries
    {1147, 1189, 48},  // Publish object to Oracle
    {1148, 1215, 49},  // Expand all treenodes
    {1149, 1216, 50},  // Collapse all treenodes
    {1150, 1217, -1},  // Describe variables
    {1151, 1218, -1},  // Generate Testscript
    {1153, 901, 51},   // Show errors
    {1154, 900, -1},   // Load sourcecode
    {1155, 1249, 2},   // Refresh list
    {1156, 1250, 9},   // Enter new entry
    {1157, 1251, 10},  // Change active entry
    {1158, 1252, 11},  // Delete active entry
    {1159, 1337, -1},  // Try to reconnect
    {1160, 1339, -1},  // Oracle templates
    {1161, 1340, -1},  // MYSQL templates
    {1162, 1341, -1},  // Interbase templates
    {1163, 1342, -1},  // Birdstep templates
    {1164, 1343, -1},  // PostgreSQL templates
    {1165, 1344, -1},  // MSSQL templates
    {1167, 1346, -1},  // Lock column
    {1168, 1347, -1},  // Unlock column
    {1169, 1348, -1},  // Unlock all columns
    {1170, 1349, -1},  // Restore column sorting
    {1171, 1356, -1},  // Autofilter on/off
    {1172, 1359, -1},  // Reset Autofilter
    {1173, 1367, -1},  // Define enum/set values
    {1175, 1386, 12},  // Execute adaptor script Double click
    {1176, 1407, -1},  // Edit adaptor script
    {1177, 1409, -1},  // Define key for script
    {1182, 1447, 58},  // Compile object and &dependencies
    {1183, 1507, -1},  // Release current lock
    {1185, 1539, 60},  // Count records
    {1186, 8676, 61},  // Open into ...
    {1187, 1592, 20},  // Save as bitmap ...
    {1192, 1605, 68},  // New DBA statistic
    {1193, 8676, 61},  // Open into ...
    {1194, 480, 20},   // &Save Ctrl+S
    {1199, 8684, 5},   // Open into browser ...
    {1200, 8685, 5},   // Open into browser
    {1201, 8684, 5},   // Open into browser ...
    {8718, 5107, 37},  // Instancemanager
    {8719, 5114, 38},  // Databasemonitor
    {8726, 1046, 74},  // &Lower case Ctrl+Alt+L
    {8727, 1047, 75},  // &Upper case Ctrl+Alt+U
    {8728, 1048, 77},  // &Capitalize Ctrl+Alt+C
    {8729, 1049, -1},  // Sentencize Ctrl+ALT+J
    {8730, 1050, 76},  // Invert case Ctrl+Alt+K
    {8731, 1051, -1},  // Line&numbers Ctrl+Alt+N
    {8732, 1066, -1},  // PostgreSQL SQL
    {8733, 1067, -1},  // MSSQL Server SQL
    {8734, 1073, 52},  // Jump to &first record Ctrl+Home
    {8735, 1074, 53},  // Jump to &last record Ctrl+End
    {8736, 1071, -1},  // Generate SQL statement Ctrl+Alt+G
    {8739, 1072, -1},  // Edit record in forumlar editor Ctrl+E
    {8741, 1091, 46},  // &Makromanager
    {8742, 1092, -1},  // Record a makro
    {8743, 1093, -1},  // Play a makro F4
    {8756, 1219, -1},  // Hide/Show window Alt+1
    {8757, 835, -1},   // Set object online
    {8758, 834, -1},   // Set object offline
    {8769, 911, 0},    // Insert new record
    {8770, 912, 0},    // Delete records
    {8773, 1384, 56},  // DBA ToolBox
    {8776, 1388, -1},  // HTML
    {8777, 1389, -1},  // ASP
    {8778, 1390, -1},  // Basic (Visual)
    {8779, 1391, -1},  // Batch
    {8780, 1392, -1},  // DCL (Autocad)
    {8781, 1393, -1},  // Fortran
    {8782, 1394, -1},  // InstallShield
    {8783, 1396, -1},  // Pascal
    {8784, 1397, -1},  // Perl
    {8785, 1398, -1},  // PHP
    {8786, 1399, -1},  // REXX
    {8787, 1405, -1},  // Resources
    {8788, 1400, -1},  // SGML
    {8789, 1401, -1},  // ShellScript
    {8790, 1402, -1},  // SIOD
    {8791, 1403, -1},  // TCL
    {8792, 1404, -1},  // TEX
    {8793, 1395, -1},  // Lisp
    {8803, 1516, -1},  // DB2 SQL
    {8806, 8677, 62},  // Comment Sourcecode Ctrl+Alt+Y
    {8807, 8678, 63},  // Uncomment Sourcecode Ctrl+Alt+X
    {8810, 1638, 69},  // Export data to ...
    {8822, 1664, 70},  // Properties Alt+Enter
    {8825, 1675, 72},  // Select &Line Ctrl+L
    {8826, 1676, -1},  // Select &Word Ctrl+J
    {8827, 1678, 73},  // Select &Part
    {8828, 8679, 81},  // Delete line Ctrl+K
    {8830, 8681, 79},  // Delete characters after cursor Ctrl+F12
    {8831, 8680, 80},  // Delete characters before cursor Ctrl+F11
    {8832, 8736, 82},  // Find brackets Ctrl+B
    {8833, 1680, 83},  // Count words/lines
    {8835, 1685, 84},  // Sort file with current settings
    {8836, 1684, 85},  // Special sort options
    {8837, 1692, 86},  // Insert file
    {8840, 483, 0},    // Print Pre&view
    {8844, 1702, 87},  // Delete space at end of line
    {8847, 5209, 89},  // DOS to MAC
    {8848, 5210, 90},  // DOS to UNIX
    {8849, 1707, -1},  // EBCDIC to ASCII
    {8850, 1708, -1},  // ASCII to EBCDIC
    {8851, 5211, 91},  // OEM to ANSI
    {8852, 5208, 88},  // ANSI to OEM
    {8853, 5212, 92},  // UNIX/MAC to DOS
    {8870, 1785, 93},  // Truncate table
    {8903, 1513, -1},  // Set Quoted Identifier on/off
    {8904, 1595, 64},  // Fit column best size Ctrl+Alt+1
    {8905, 1596, 65},  // Fit column to maximum header size Ctrl+Alt+2
    {8906, 1597, 66},  // Fit column to maximum values size Ctrl+Alt+3
    {8907, 1598, 67},  // Fit column to constant size Ctrl+Alt+4
    {8909, 1972, 0},   // &Describe object
    {32773, 598, 13},  // &Sourcecheck
    {32776, 741, 15},  // Hide Output Window Alt+2
    {32787, 366, 39},  // New Oracle connection
    {32789, 364, 0},   // New folder
    {32798, 434, 78},  // Delete Del
    {32826, 379, 40},  // New MySQL connection
    {32827, 363, 7},   // Edit &text of TreeElement F2
    {32828, 358, 6},   // Copy text of TreeElement
    {32831, 365, 0},   // Add files to project
    {32833, 548, 32},  // Connectionfolder
    {32834, 663, 8},   // &Lockmanager
    {32837, 392, 5},   // &Browse data F3
    {32839, 1540, 59}, // Database Size
    {32840, 735, 12},  // &Execute object
    {32842, 467, 21},  // F&ull Screen
    {32843, 731, 9},   // &Insert a new object Alt+i
    {32844, 732, 10},  // &Alter object Alt+a
    {32845, 733, 11},  // &Drop object Alt+d
    {32846, 1129, 47}, // E&xtract objects
    {32847, 729, 4},   // Objectfinder
    {32848, 382, 2},   // Refresh current node F5
    {32852, 391, 1},   // &Disconnect database
    {32853, 8676, 61}, // Open into ...
    {32854, 755, 31},  // &Explainplan
    {32856, 734, 57},  // &Compile object
    {32857, 480, 20},  // &Save Ctrl+S
    {32860, 1222, -1}, // Goto line
    {32877, 746, -1},  // none
    {32878, 747, -1},  // C++
    {32880, 748, -1},  // Java
    {32892, 743, 42},  // New Birdstep RDM(Velocis) connection
    {32893, 750, -1},  // Oracle SQL/PLSQL
    {32894, 751, -1},  // MySQL SQL
    {32895, 536, 0},   // &Kill process
    {32896, 537, 0},   // &Show information
    {32897, 425, 0},   // &Kill all selected processes
    {32898, 380, 41},  // New Interbase connection
    {32911, 886, 12},  // &Execute statement
    {32913, 562, 0},   // &Oracle SQLEditor
    {32914, 563, 0},   // &MySQL SQLEditor
    {32915, 565, 0},   // &Birdstep RDM(Velocis) SQLEditor
    {32916, 564, 0},   // &Interbase SQLEditor
    {32920, 710, 0},   // Tablespace checker
    {32922, 912, 0},   // Delete records
    {32924, 361, 0},   // Image view Alt+V
    {32925, 360, 0},   // Remove file from project
    {32928, 752, -1},  // Interbase SQL
    {32929, 386, 0},   // &Create MySQL database
    {32930, 384, 0},   // &Drop MySQL database
    {32934, 664, 3},   // &Sessionmanager
    {32935, 753, -1},  // Birdstep RDM(Velocis) SQL
    {32937, 545, 0},   // &Mark columns as unused
    {32938, 736, 0},   // &Enable object
    {32939, 737, 0},   // Disa&ble object
    {32941, 546, 0},   // Drop &unused columns
    {32945, 730, 0},   // &Delete folder
    {32947, 778, 35},  // &Play MP3 files
    {32948, 779, 36},  // &Stop MP3 files
    {32951, 1065, 0},  // &MSSQL Server SQLEditor
    {32952, 479, 18},  // &Close
    {32953, 795, 33},  // &Usermanagement
    {32970, 481, 0},   // Save &As...
    {32971, 482, 19},  // &Print Ctrl+P
    {32983, 947, 43},  // New PostgreSQL connection
    {32984, 948, 0},   // &PostgreSQL SQLEditor
    {33007, 998, 44},  // New MSSQL Server connection
    {33008, 1432, 54}, // New DB2 connection
    {33009, 1433, 55}, // New Ingres connection
    {33010, 889, 34},  // What´s this ?
    {33011, 1435, 0},  // I&ngres SQLEditor
    {33012, 1434, 0},  // &DB2 SQLEditor
    {33013, 1898, 0},  // &Sand Analytic Server SQLEditor
    {33014, 1899, 0},  // S&and Searchable Archive SQLEditor
    {33015, 1896, 94}, // New Sand Analytic Server connection
    {33016, 1897, 95}, // New Sand Searchable Archive connection
    {33017, 1963, 0},  // &NORQ Server SQLEditor
    {33018, 1962, 96}, // New NORQ Server connection
    {57602, 479, 18},  // &Close
    {57603, 480, 20},  // &Save Ctrl+S
    {57604, 481, 0},   // Save &As...
    {57607, 482, 19},  // &Print Ctrl+P
    {57609, 483, 0},   // Print Pre&view
    {57634, 432, 14},  // Copy Ctrl+C
    {57635, 431, 16},  // Cut Ctrl+X
    {57637, 433, 17},  // Paste Ctrl+V
    {57642, 1674, 71}, // Select All Ctrl+A
    {57643, 8617, 45}, // &Undo Ctrl+Z
    {57648, 471, 25},  // &New Windows
    {57649, 472, 0},   // &Arrange Icons
    {57650, 473, 26},  // &Cascade Windows
    {57651, 474, 27},  // Tile &Horizontally
    {57652, 475, 28},  // Tile &Vertically
};

// The icon resource of each picture, in picture order. Image 0 (icon 417) is fully transparent:
// an entry with it shows an empty picture, unlike an entry without one.
const UINT kIcons[AMenu::kImageCount] = {
    417,  437,  435,  443,  426,  428,  434,  433,  442,  455,  456,  457,  436,  440,  447,  445,  446,
    448,  739,  741,  431,  444,  742,  743,  744,  745,  746,  747,  748,  749,  750,  751,  427,  754,
    857,  870,  871,  952,  953,  966,  967,  968,  969,  970,  971,  449,  982,  5199, 5201, 5202, 5203,
    5204, 5229, 5230, 5250, 5251, 5269, 5271, 5270, 5274, 5276, 5279, 5280, 5281, 5284, 5285, 5286, 5287,
    429,  5289, 5291, 5293, 5294, 5295, 5297, 5296, 5299, 5298, 5300, 5303, 5302, 5301, 5304, 5305, 5306,
    5307, 5308, 5309, 5313, 5314, 5311, 5312, 5310, 5332, 5372, 5373, 5410};

constexpr DWORD kWhite = 0x00FFFFFF; // transparent in the pixels read below

bool IsBlank(const std::vector<DWORD>& pixels, int nWidth, int nRow)
{
    for (int x = 0; x < nWidth; ++x)
        if ((pixels[size_t(nRow * nWidth + x)] & 0x00FFFFFF) != kWhite)
            return false;
    return true;
}

bool SameRows(const std::vector<DWORD>& pixels, int nWidth, int nFirst, int nSecond)
{
    for (int x = 0; x < nWidth; ++x)
        if (pixels[size_t(nFirst * nWidth + x)] != pixels[size_t(nSecond * nWidth + x)])
            return false;
    return true;
}

// The row a picture one row too high gives up: a blank bottom or top row, else the row that
// repeats its neighbour nearest the middle, else the middle one. Scaling would smear every row.
int RowToDrop(const std::vector<DWORD>& pixels, int nWidth, int nHeight)
{
    if (IsBlank(pixels, nWidth, nHeight - 1))
        return nHeight - 1;
    if (IsBlank(pixels, nWidth, 0))
        return 0;
    const int nMiddle = nHeight / 2;
    for (int nDistance = 0; nDistance < nHeight; ++nDistance)
        for (int nRow : {nMiddle - nDistance, nMiddle + nDistance})
            if (nRow >= 1 && nRow < nHeight && SameRows(pixels, nWidth, nRow - 1, nRow))
                return nRow;
    return nMiddle;
}

// Adds the icon to the list of kImageWidth x kImageHeight pictures. The program's 16 x 16 icons
// (shared with the main menu) lose one row; other sizes are scaled by the list.
int AddIcon(CImageList& images, HICON hIcon)
{
    SIZE size = {};
    if (!::AfxGetIconSize(hIcon, &size) || size.cx != AMenu::kImageWidth ||
        size.cy != AMenu::kImageHeight + 1)
        return images.Add(hIcon);
    CImageList tall;
    if (!tall.Create(int(size.cx), int(size.cy), ILC_COLOR32 | ILC_MASK, 1, 1) || tall.Add(hIcon) < 0)
        return -1;
    const int w = int(size.cx);
    const int h = int(size.cy);
    CDC dc;
    CBitmap read;
    if (!dc.CreateCompatibleDC(nullptr) || !read.CreateBitmap(w, h, 1, 32, nullptr))
        return -1;
    CBitmap* pOld = dc.SelectObject(&read);
    dc.FillSolidRect(0, 0, w, h, RGB(255, 255, 255));
    tall.Draw(&dc, 0, CPoint(0, 0), ILD_TRANSPARENT);
    dc.SelectObject(pOld);
    std::vector<DWORD> pixels(size_t(w * h), kWhite);
    read.GetBitmapBits(DWORD(pixels.size() * sizeof(DWORD)), pixels.data());
    const int nDrop = RowToDrop(pixels, w, h);
    pixels.erase(pixels.begin() + nDrop * w, pixels.begin() + (nDrop + 1) * w);
    CBitmap fitted;
    if (!fitted.CreateBitmap(w, h - 1, 1, 32, pixels.data()))
        return -1;
    return images.Add(&fitted, RGB(255, 255, 255));
}

AMenu::NO_CONNECTION_QUERY g_noConnectionQuery = nullptr;

// The flags of an entry: grayed when it needs a connection and the current node has none, and
// as the caller asks.
UINT ItemFlags(BOOL needsConnection, BOOL checked, BOOL grayed)
{
    UINT nFlags = MF_STRING;
    if (needsConnection)
        if (g_noConnectionQuery && g_noConnectionQuery())
            nFlags |= MF_GRAYED;
    if (checked)
        nFlags |= MF_CHECKED;
    if (grayed)
        nFlags |= MF_GRAYED;
    return nFlags;
}

CString LoadCaption(UINT nStringId)
{
    CString strCaption;
    if (nStringId != 0)
        strCaption.LoadString(nStringId);
    return strCaption;
}

// The short text of a command's prompt string: the part after the line break when there is one.
CString PromptCaption(UINT nCommandId)
{
    CString strCaption = LoadCaption(nCommandId);
    const int nBreak = strCaption.Find('\n');
    return nBreak >= 0 ? strCaption.Mid(nBreak + 1) : strCaption;
}
} // namespace

AMenu::~AMenu()
{
    delete m_pImageList;
    m_pImageList = nullptr;
}

AMenu::NO_CONNECTION_QUERY AMenu::SetNoConnectionQuery(NO_CONNECTION_QUERY query)
{
    const NO_CONNECTION_QUERY previous = g_noConnectionQuery;
    g_noConnectionQuery = query;
    return previous;
}

const AMenu::CommandEntry* AMenu::FindCommand(UINT commandId)
{
    for (const CommandEntry& entry : kCommands)
        if (entry.nCommandId == commandId)
            return &entry;
    return nullptr;
}

const AMenu::CommandEntry* AMenu::GetCommandTable(int* pCount)
{
    if (pCount)
        *pCount = int(sizeof(kCommands) / sizeof(kCommands[0]));
    return kCommands;
}

const UINT* AMenu::GetImageIcons(int* pCount)
{
    if (pCount)
        *pCount = kImageCount;
    return kIcons;
}

void AMenu::AppendCommand(UINT commandId, UINT stringId, BOOL needsConnection, BOOL checked, BOOL grayed)
{
    if (const CommandEntry* pEntry = FindCommand(commandId))
    {
        AppendItem(stringId != 0 ? stringId : pEntry->nStringId, commandId, pEntry->nImage, needsConnection,
                   checked, grayed);
        return;
    }
    // Not in the table: the entries that windows add for commands of their own keep their
    // caption, without a picture.
    CString strCaption = LoadCaption(stringId);
    if (strCaption.IsEmpty())
        strCaption = PromptCaption(commandId);
    if (strCaption.IsEmpty())
        return;
    const UINT nFlags = ItemFlags(needsConnection, checked, grayed);
    if (m_hMenu == nullptr)
        CreatePopupMenu();
    AppendODMenu(strCaption, nFlags, commandId, nullptr, -1);
}

void AMenu::AppendCommand(UINT stringId, UINT commandId, int /*imageIndex*/, BOOL needsConnection,
                          BOOL checked, BOOL grayed)
{
    AppendCommand(commandId, stringId, needsConnection, checked, grayed);
}

void AMenu::AppendItem(UINT stringId, UINT commandId, int imageIndex, BOOL needsConnection, BOOL checked,
                       BOOL grayed)
{
    const UINT nFlags = ItemFlags(needsConnection, checked, grayed);
    const CString strCaption = LoadCaption(stringId);
    // Callers may append before they made the popup.
    if (m_hMenu == nullptr)
        CreatePopupMenu();
    if (imageIndex == -1)
        AppendODMenu(strCaption, nFlags, commandId, nullptr, -1);
    else
    {
        // The pictures are built for the first entry that shows one: the many menus whose entries
        // have none (a dialog's title-bar menu) never load the icons.
        LoadImages();
        AppendODMenu(strCaption, nFlags, commandId, m_pImageList, imageIndex);
    }
}

void AMenu::LoadImages()
{
    if (m_pImageList != nullptr)
        return;
    // The pictures are built once a run; each menu object's own list is a copy that shares their
    // pixels, so the many menus the program builds (a context menu each time it opens) hold one set.
    static CImageList* pPictures = nullptr;
    if (pPictures == nullptr)
    {
        pPictures = new CImageList;
        pPictures->Create(kImageWidth, kImageHeight, ILC_COLOR8 | ILC_MASK, 20, 10);
        for (UINT nIcon : kIcons)
        {
            // A missing icon still takes its place, so the pictures after it keep their indexes.
            HICON hIcon = AfxGetApp() ? AfxGetApp()->LoadIcon(nIcon) : ::AfxLoadIcon(nIcon);
            if (hIcon == nullptr || AddIcon(*pPictures, hIcon) < 0)
            {
                TRACE("Menu picture %u is missing\n", nIcon);
                pPictures->SetImageCount(UINT(pPictures->GetImageCount() + 1));
            }
        }
    }
    m_pImageList = new CImageList;
    m_pImageList->Create(pPictures);
}
