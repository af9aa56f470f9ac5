// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: the word lists of the line parsers other than the SQL dialects, as the
// languages' word lists stand (duplicates, entries no scan can form and odd spellings included:
// they colour what users have always seen coloured). Each list ends with a null end marker.
#include "Editor/Parsers/LanguageKeywordLists.h"

namespace LanguageKeywordLists
{
// clang-format off
// basic: 159 words
extern const char* const basic[] = {
    "If", "Function", "Else", "End", "For", "Next", "While", "Wend", "SMDoMenu", "GetAttrType", "GetAttrName",
    "GetAttrValString", "GetAttrValFloat", "GetAttrValInt", "GetAttrValBool", "GetAttrValEnumInt",
    "GetAttrValEnumString", "GetClassId", "GetGeoType", "SetAttrValString", "SetAttrValInt",
    "SetAttrValFloat", "SetAttrValBool", "SetAttrValEnumString", "SetAttrValEnumInt", "CreateVerifyItem",
    "VerifyCardinalities", "As", "Abs", "AppActivate", "Asc", "Atn", "Beep", "Call", "CDbl", "ChDir",
    "ChDrive", "CheckBox", "Chr", "CInt", "CLng", "Close", "Const", "Cos", "CreateObject", "CSng", "CStr",
    "CVar", "CurDir", "Date", "Declare", "Dialog", "Dim", "Dir", "DlgEnable", "DlgText", "DlgVisible", "Do",
    "Double", "Loop", "End", "EOF", "Erase", "Exit", "Exp", "FileCopy", "FileLen", "Fix", "For", "To", "Step",
    "Next", "Format", "Function", "GetObject", "Global", "GoSub", "Return", "GoTo", "Hex", "Hour", "If",
    "Then", "Else", "Input", "InputBox", "InStr", "Int", "IsDate", "IsEmpty", "IsNull", "IsNumeric", "Kill",
    "LBound", "LCase", "LCase$", "Left", "Left$", "Len", "Let", "Line", "Input#", "Log", "Long", "Mid",
    "Minute", "MkDir", "Month", "MsgBox", "Name", "Now", "Oct", "On", "Error", "Open", "Option", "Base",
    "Print", "Print", "Rem", "Right", "RmDir", "Rnd", "Second", "Seek", "Seek", "Select Case", "SendKeys",
    "Set", "Shell", "Sin", "Space", "Sqr", "Static", "Stop", "Str", "StrComp", "String", "StringFunction",
    "Sub", "Tan", "Text", "TextBox", "Time", "TimeSerial", "TimeValue", "Trim", "LTrim", "RTrim", "Type",
    "UBound", "UCase", "Val", "VarType", "While", "Wend", "With", "Write", "Year", nullptr,
};
// batch1: 93 words
extern const char* const batch1[] = {
    "?", "CALL", "CD", "CDD", "CHCP", "CLS", "COLOR", "COPY", "CTTY", "DATE", "DEL", "DELAY", "DESCRIBE",
    "DIR", "DIRHISTORY", "DIRS", "DO", "DRAWBOX", "DRAWHLINE", "DRAWVLINE", "ECHO", "ECHOERR", "ECHOS",
    "ECHOSERR", "ENDLOCAL", "ERASE", "ESET", "EXCEPT", "EXIT", "FFIND", "FOR", "FREE", "GLOBAL", "GOSUB",
    "GOTO", "HELP", "HISTORY", "IF", "IFF", "INKEY", "INPUT", "KEYBD", "KEYSTACK", "LH", "LOADHIGH", "LIST",
    "LOADBTM", "LOCK", "LOG", "MD", "MKDIR", "MEMORY", "MOVE", "ON", "OPTION", "PATH", "PAUSE", "POPD",
    "PROMPT", "PUSHD", "QUIT", "RD", "REBOOT", "REM", "REN", "RENAME", "RETURN", "SCREEN", "SCRPUT", "SELECT",
    "SET", "SETDOS", "SETLOCAL", "SHIFT", "START", "SWAPPING", "SWITCH", "TEE", "TEXT", "TIME", "TIMER",
    "TOUCH", "TREE", "TRUENAME", "TYPE", "UNALIAS", "UNLOCK", "UNSET", "VER", "VERIFY", "VOL", "VSCRPUT", "Y", nullptr,
};
// batch2: 66 words
extern const char* const batch2[] = {
    "APPEND", "ATTRIB", "BUSETUP", "CHKDSK", "CHOICE", "COMMAND", "DEBUG", "DEFRAG", "DELOLDOS", "DELTREE",
    "DISKCOMP", "DISKCOPY", "DOSKEY", "DRVSPACE", "EDIT", "EMM386", "EXPAND", "FASTHELP", "FASTOPEN", "FC",
    "FDISK", "FIND", "FORMAT", "GRAPHICS", "HELP", "INTERLNK", "INTERSVR", "KEYB", "LABEL", "LOADFIX", "MEM",
    "MEMMAKER", "MODE", "MORE", "MOUSE", "MOVE", "MSAV", "MSBACKUP", "MSCDEX", "MSD", "MWAV", "MWAVTSR",
    "MWBACKUP", "MWUNDEL", "NLSFUNC", "POWER", "PRINT", "QBASIC", "REPLACE", "RESTORE", "SCANDISK", "SETUP",
    "SETVER", "SHARE", "SIZER", "SMARTDRV", "SMARTMON", "SORT", "SUBST", "SYS", "TREE", "UNDELETE",
    "UNFORMAT", "UNINSTAL", "VSAFE", "XCOPY", nullptr,
};
// cplusplus: 97 words
extern const char* const cplusplus[] = {
    "__asm", "enum", "__multiple_inheritance", "template", "auto", "__except", "__single_inheritance", "this",
    "__based", "explicit", "__virtual_inheritance", "thread", "bool", "extern", "mutable", "throw", "break",
    "false", "naked", "true", "case", "__fastcall", "namespace", "try", "catch", "__finally", "new", "__try",
    "__cdecl", "float", "operator", "typedef", "char", "for", "private", "typeid", "class", "friend",
    "protected", "typename", "const", "goto", "public", "union", "const_cast", "if", "register", "unsigned",
    "continue", "inline", "reinterpret_cast", "using", "__declspec", "__inline", "return", "uuid", "default",
    "int", "short", "__uuidof", "delete", "__int8", "signed", "virtual", "dllexport", "__int16", "sizeof",
    "void", "dllimport", "__int32", "static", "volatile", "do", "__int64", "static_cast", "wmain", "double",
    "__leave", "__stdcall", "while", "dynamic_cast", "long", "struct", "xalloc", "else", "main", "switch",
    "interface", "persistent", "_persistent", "transient", "depend", "ondemand", "transient", "cset",
    "useindex", "indexdef", nullptr,
};
// dcl1: 20 words
extern const char* const dcl1[] = {
    "boxed_column", "boxed_radio_column", "boxed_radio_row", "boxed_row", "button", "column", "concatenation",
    "dialog", "edit_box", "image", "list_box", "paragraph", "popup_list", "radio_button", "row", "slider",
    "spacer", "text_part", "text", "toggle", nullptr,
};
// dcl2: 18 words
extern const char* const dcl2[] = {
    "spacer_0", "spacer_1", "default_button", "retirement_button", "ok_cancel_help_errtile",
    "ok_cancel_help_info", "ok_cancel", "ok_cancel_err", "ok_cancel_help", "ok_only", "ok_button",
    "cancel_button", "help_button", "info_button", "errtile", "image_button", "radio_column", "radio_row", nullptr,
};
// dcl3: 31 words
extern const char* const dcl3[] = {
    "action", "alignment", "allow_accept", "aspect_ratio", "big_increment", "children_alignment",
    "children_fixed_height", "children_fixed_width", "edit_limit", "edit_width", "fixed_height",
    "fixed_width", "height", "initial_focus", "is_bold", "is_cancel", "is_default", "is_enabled",
    "is_tab_stop", "key", "label", "layout", "list", "max_value", "min_value", "mnemonic", "multiple_select",
    "small_increment", "tabs", "value", "width", nullptr,
};
// tcl: 14 words
extern const char* const tcl[] = {
    "case", "do", "done", "elif", "else", "esac", "fi", "for", "function", "if", "in", "then", "until",
    "while", nullptr,
};
// tex1: 521 words
extern const char* const tex1[] = {
    "documentstyle", "document", "documentclass", "pagestyle", "pagenumbering", "thispagestyle", "title",
    "author", "date", "maketitle", "begin", "end", "part", "chapter", "section", "subsection",
    "subsubsection", "paragraph", "subparagraph", "appendix", "tableofcontents", "listoffigures",
    "listoftables", "rm", "em", "bf", "sc", "it", "sl", "sf", "tt", "tiny", "scriptsize", "footnotesize",
    "small", "normalsize", "large", "Large", "LARGE", "huge", "HUGE", "bibitem", "cite", "label", "ref",
    "pageref", "footnote", "item", "caption", "kill", "hline", "cline", "multicolumn", "def", "hspace",
    "vspace", "linebreak", "nolinebreak", "newpage", "clearpage", "pagebreak", "nopagebreak", "samepage",
    "newcommand", "renewcommand", "newenvironment", "newtheorem", "newcounter", "setcounter", "addtocounter",
    "value", "stepcounter", "newlength", "setlength", "addtolength", "settowidth", "textheight", "textwidth",
    "topmargin", "hoffset", "voffset", "oddsidemargin", "evensidemargin", "mbox", "makebox", "fbos",
    "framebox", "newsavebox", "sbox", "savebox", "usebox", "raisebox", "put", "framebox", "dashbox", "line",
    "vector", "circle", "oval", "frame", "shortstack", "multiput", "thinlines", "thicklines", "linethickness",
    "font", "magnification", "magstephalf", "magstep", "hsize", "vsize", "voffset", "hoffset", "topskip",
    "leftskip", "rightskip", "eject", "vfill", "eject", "goodbreak", "nobreak", "nopagenumbers", "headline",
    "headheight", "headsep", "footnote", "pageno", "folio", "par", "parindent", "noindent", "break", "hfill",
    "break", "line", "rightline", "centerline", "includegraphics", "enskip", "hskip", "hfil", "hfill", "hss",
    "smallskip", "vskip", "vglue", "vfil", "vfill", "vss", "baselineskip", "parskip", "topinsert",
    "midinsert", "handindent", "footnote", "hrule", "vrule", "leaders", "hrulefill", "settabs", "haling",
    "hbox", "vbox", "newbox", "setbox", "arccos", "cos", "csc", "exp", "ker", "limsup", "min", "sinh",
    "arcsin", "cosh", "deg", "gcd", "lg", "ln", "Pr", "sup", "arctan", "cot", "det", "hom", "lim", "log",
    "sec", "tan", "arg", "coth", "dim", "inf", "liminfo", "max", "sin", "tanh", "displaystyle", "textstyle",
    "alpha", "beta", "gamma", "delta", "epsilon", "varepsilon", "zeta", "eta", "theta", "vartheta", "iota",
    "kappa", "lambda", "mu", "nu", "xi", "o", "pi", "varpi", "rho", "varrho", "sigma", "varsigma", "tau",
    "upsilon", "phi", "varphi", "chi", "psi", "omega", "Gamma", "Delta", "Theta", "Lambda", "Xi", "Pi",
    "Sigma", "Upsilon", "Phi", "Psi", "Omega", "aleph", "hbar", "imath", "jmath", "ell", "wp", "Re", "Im",
    "partial", "infty", "backslash", "prime", "emptyset", "nabla", "surd", "triangle", "angle", "bot", "top",
    "forall", "exists", "neg", "lnot", "flat", "natural", "sharp", "clubsuit", "diamondsuit", "heartsuit",
    "spadesuit", "pm", "mp", "setminus", "cdot", "times", "ast", "star", "diamond", "circ", "bullet",
    "triangleleft", "cap", "cup", "uplus", "sqcap", "sqcup", "amalg", "div", "wr", "bigcirc", "vee", "lor",
    "wedge", "land", "oplus", "ominus", "otimes", "oslash", "odot", "dagger", "ddagger", "bigtriangleleft",
    "bigtriangledown", "sum", "prod", "coprod", "int", "oint", "bigcap", "bigcup", "bigsqcup", "bigvee",
    "bigwedge", "bigodot", "bigotimes", "bigoplus", "biguplus", "hat", "acute", "ddot", "vec", "check",
    "grave", "breve", "tilde", "dot", "bar", "widehat", "widetilde", "ldots", "vdots", "cdots", "ddots",
    "leq", "le", "prec", "preceq", "ll", "subset", "subsetqe", "supsetqe", "in", "vdash", "smile", "frown",
    "geq", "ge", "succ", "succeq", "gg", "supset", "sqsubseteq", "sqsupsetqe", "ni", "owns", "dashv", "mid",
    "parallel", "equiv", "sim", "simeq", "asymp", "approx", "cong", "bowtie", "propto", "models", "doteq",
    "perp", "not", "leftarrow", "Leftarrow", "gets", "longleftarrow", "Longleftarrow", "rightarrow",
    "Rightarrow", "to", "longrightarrow", "Longrightarrow", "leftrightarrow", "Leftrightarrow",
    "longleftrightarrow", "Longleftrightarrow", "mapsto", "longmapsto", "hookleftarrow", "hookrightarrow",
    "leftharpoonup", "rightharpoonup", "leftharpoondown", "rightharpoondown", "uparrow", "Uparrow",
    "downarrow", "Downarrow", "updownarrow", "Updownarrow", "nearrow", "searrow", "swarrow", "nwarrow",
    "lbrack", "lfloor", "rbrack", "rfloor", "lceil", "lbrace", "langle", "rceil", "rbrace", "rangle", "quad",
    "qquad", "Biggl", "biggl", "Bigl", "bigl", "bigr", "Bigr", "biggr", "Biggr", "lgroup", "rgroup", "langle",
    "rangle", "vert", "Vert", "uparrow", "left", "right", "overline", "overrightarrow", "overleftarrow",
    "overbrace", "underbrace", "atop", "choose", "brack", "above", "brace", "pmatrix", "matrix",
    "bordermatrix", "eqalign", "eqno", "eqalignno", "quad", "def", "gdef", "edef", "newcount", "advance",
    "multiply", "divide", "number", "romannumeral", "newdimen", "newread", "openin", "closein", "input",
    "endinput", "newwrite", "openouput", "closeout", "write", "jobname", "if", "else", "fi", "ifx", "ifeof",
    "ifhmode", "ifvmode", "ifmmode", "ifcat", "ifnum", "ifdim", "ifodd", "ifcase", "or", "loop", "repeat",
    "beginpicture", "setcoordinatesystem", "endpicture", "plotheading", "lines", "putrule", "linethickness",
    "setlinear", "setquadratic", "sethistograms", "setsolid", "setdashes", "setdots", "setdashpattern",
    "setplotsymbol", "plot", "arrow", "put", "multiput", "circulararc", "ellipticarc", "startrotation",
    "stoprotation", "setshadegrid", "setshadesymbol", "shaderectangleson", "sharerectanglesoff", "vshade",
    "setquadratic", "hshade", "setplotarea", "inboundscheckon", "inboundscheckoff", "axis", "setbox",
    "endpicturesave", "newdimen", nullptr,
};
// tex2: 291 words
extern const char* const tex2[] = {
    "Alph", "AtBeginDocument", "AtBeginDvi", "AtEndDocument", "AtEndOfPackage", "Big", "Bigg", "Box",
    "CheckCommand", "ClassError", "ClassInfo", "ClassWarning", "ClassWarningNoLine", "DeclareErrorFont",
    "DeclareFixedFont", "DeclareFontEncoding", "DeclareFontEncodingDefaults", "DeclareFontFamily",
    "DeclareFontShape", "DeclareFontSubstitution", "DeclareMathAccent", "DeclareMathAlphabet",
    "DeclareMathDelimiter", "DeclareMathRadical", "DeclareMathSizes", "DeclareMathSymbol",
    "DeclareMathVersion", "DeclareOldFontCommand", "DeclareOption", "DeclarePreloadSizes",
    "DeclareRobustCommand", "DeclareSizeFunction", "DeclareSymbolFont", "DeclareSymbolFontAlphabet",
    "DeclareTextAccent", "DeclareTextAccentDefault", "DeclareTextCommand", "DeclareTextCommandDefault",
    "DeclareTextComposite", "DeclareTextCompositeCommand", "DeclareTextFontCommand", "DeclareTextSymbol",
    "DeclareTextSymbolDefault", "ExecuteOptions", "IfFileExists", "InputIfFileExists", "Join", "LoadClass",
    "LoadClassWithOptions", "MessageBreak", "NeedsTeXFormat", "OptionNotUsed", "PackageError", "PackageInfo",
    "PackageWarning", "PackageWarningNoLine", "PassOptionsToClass", "PassOptionsToPackage", "ProcessOptions",
    "ProvideTextCommand", "ProvideTextCommandDefault", "ProvidesFile", "ProvidesPackage", "RequirePackage",
    "RequirePackageWithOptions", "Roman", "SetMathAlphabet", "SetSymbolFont", "TeX", "TextSymbolUnavailable",
    "UseTextAccent", "UseTextSymbol", "addcontentsline", "addpenalty", "addtocontents", "addtoversion",
    "addvspace", "afterassignment", "allocationnumber", "allowbreak", "alph", "arrayrulewidth",
    "arraystretch", "baselinestretch", "bezier", "bfdefault", "bfseries", "bibcite", "bibliography",
    "bibliographystyle", "big", "bigbreak", "bigg", "bigskip", "bigskipamount", "bigskipamount", "bmod",
    "boldmath", "buildrel", "cases", "catcode", "center", "centering", "chardef", "cleardoublepage",
    "contentsline", "countdef", "cr", "csname", "depth", "discretionary", "displaymath", "dospecials",
    "dotfill", "encodingdefault", "endcsname", "everycr", "expandafter", "expandafter", "extracolsep",
    "familydefault", "familydefault", "fbox", "filbreak", "flushleft", "flushright", "fmtname", "fmtversion",
    "fontencoding", "fontfamily", "fontseries", "fontshape", "footnotemark", "footnoterule", "footnotetext",
    "frac", "frenchspacing", "fussy", "futurelet", "global", "glossary", "halign", "height", "hphantom",
    "ifinner", "immediate", "include", "includeonly", "itdefault", "iterate", "kern", "lastskip", "leadsto",
    "leavevmode", "lefteqn", "leftline", "leftmark", "let", "lhd", "liminf", "lineskip", "lower", "lowercase",
    "makeatletter", "makeatother", "makeglossary", "makeindex", "marginpar", "markboth", "markright",
    "mathclose", "mathop", "mathopen", "mathrel", "mathstrut", "mddefault", "medbreak", "medmuskip",
    "medskip", "mho", "minipage", "mskip", "multispan", "narrower", "negthinspace", "newfont", "newhelp",
    "newif", "newinsert", "newlabel", "newlanguage", "newline", "newmathalphabet", "newmuskip", "newskip",
    "newtoks", "nocite", "nocorrlist", "noexpand", "nointerlineskip", "nolimits", "nonfrenchspacing",
    "nonumber", "normalbaselines", "normallineskip", "normalmarginpar", "null", "numberline", "obeylines",
    "obeyspaces", "offinterlineskip", "onecolumn", "openup", "pagenumberin", "parbox", "penalty", "phantom",
    "pmod", "protect", "providecommand", "raggedbottom", "raggedleft", "raggedright", "refstepcounter",
    "relax", "removelastskip", "renewenvironment", "reversemarginpar", "rhd", "rightmark", "rlap",
    "rmdefault", "roman", "root", "rq", "rule", "scdefault", "secdef", "selectfont", "seriesdefault",
    "settodepth", "settoheight", "sfdefault", "shapedefault", "showhyphens", "showoutput", "showoverfull",
    "sldefault", "sloppy", "sloppypar", "smallbreak", "space", "spacefactor", "sqsubset", "stackrel",
    "stretch", "strut", "suppressfloats", "symbol", "tabskip", "thanks", "thefootnote", "thickmuskip",
    "thinmuskip", "thinspace", "today", "tracingfonts", "tracingoutput", "trivlist", "ttdefault", "twocolumn",
    "typein", "typeout", "unboldmath", "undefinedpagestyle", "underbar", "underline", "unlhd", "unrhd",
    "updefault", "usecounter", "usefont", "usepackage", "vcenter", "verb", "verbatim", "vline", "vphantom",
    "width", "wlog", "xdef", nullptr,
};
// htmlTags: 77 words
extern const char* const htmlTags[] = {
    "DOCTYPE", "PUBLIC", "FRAME", "FRAMESET", "NOFRAMES", "HEAD", "TITLE", "ISINDEX", "META", "LINK", "BASE",
    "SCRIPT", "STYLE", "BODY", "H1", "H2", "H3", "H4", "H5", "H6", "UL", "OL", "DIR", "MENU", "LI", "DL",
    "DT", "DD", "P", "PRE", "BLOCKQUOTE", "ADDRESS", "DIV", "SPAN", "CENTER", "HR", "FORM", "TABLE", "LEFT",
    "RIGHT", "TOP", "EM", "STRONG", "DFN", "CODE", "SAMP", "KBD", "VAR", "CITE", "TT", "I", "B", "U",
    "STRIKE", "BIG", "SMALL", "SUB", "SUP", "A", "BASEFONT", "IMG", "APPLET", "PARAM", "FONT", "BR", "MAP",
    "AREA", "INPUT", "SELECT", "OPTION", "TEXTAREA", "ONCLICK", "CAPTION", "TR", "TH", "TD", "HTML", nullptr,
};
// htmlAttributes: 57 words
extern const char* const htmlAttributes[] = {
    "ACTION", "ALIGN", "ALINK", "BACKGROUND", "BGCOLOR", "COLOR", "COMPACT", "CONTENT", "ENCTYPE", "FACE",
    "HEIGHT", "HREF", "HTTP-EQUIV", "LINK", "METHOD", "NAME", "PROMPT", "REL", "REV", "START", "TEXT", "TYPE",
    "VALUE", "VLINK", "WIDTH", "ADD_DATE", "ALT", "BORDER", "CELLPADDING", "CELLSPACING", "CHECKED", "CLEAR",
    "CODE", "CODEBASE", "COLS", "COLSPAN", "COORDS", "FOLDED", "HSPACE", "ISMAP", "LAST_MODIFIED",
    "LAST_VISIT", "MAXLENGTH", "MULTIPLE", "NORESIZE", "NOSHADE", "NOWRAP", "ROWS", "ROWSPAN", "SELECTED",
    "SHAPE", "SIZE", "SRC", "TARGET", "USEMAP", "VALIGN", "VSPACE", nullptr,
};
// entities: 100 words
extern const char* const entities[] = {
    "nbsp", "quot", "amp", "lt", "gt", "copy", "reg", "acute", "laquo", "raquo", "iexcl", "iquest", "Agrave",
    "agrave", "Aacute", "aacute", "Acirc", "acirc", "Atilde", "atilde", "Auml", "auml", "Aring", "aring",
    "AElig", "aelig", "Ccedil", "ccedil", "ETH", "eth", "Egrave", "egrave", "Eacute", "eacute", "Ecirc",
    "ecirc", "Euml", "euml", "Igrave", "igrave", "Iacute", "iacute", "Icirc", "icirc", "Iuml", "iuml",
    "Ntilde", "ntilde", "Ograve", "ograve", "Oacute", "oacute", "Ocirc", "ocirc", "Otilde", "otilde", "Ouml",
    "ouml", "Oslash", "oslash", "Ugrave", "ugrave", "Uacute", "uacute", "Ucirc", "ucirc", "Uuml", "uuml",
    "Yacute", "yacute", "yuml", "THORN", "thorn", "szlig", "sect", "para", "micro", "brvbar", "plusmn",
    "middot", "uml", "cedil", "ordf", "ordm", "not", "shy", "macr", "deg", "sup1", "sup2", "sup3", "frac14",
    "frac12", "frac34", "times", "divide", "cent", "pound", "curren", "yen", nullptr,
};
// sgmlTags: 55 words
extern const char* const sgmlTags[] = {
    "ABSTRACT", "ARTICLE", "AUTHOR", "BF", "BOOK", "CHAPT", "CODE", "COPYRIGHT", "DATE", "DEBIANDOC",
    "DESCRIP", "DOCTYPE", "EM", "EMAIL", "ENUM", "ENUMLIST", "EXAMPLE", "FOOTNOTE", "FTPSITE", "FTPPATH",
    "HEADING", "HTMLURL", "HTTPSITE", "HTTPPATH", "IT", "ITEM", "ITEMIZE", "LABEL", "LIST", "MANREF", "NAME",
    "P", "PRGN", "PUBLIC", "QREF", "QUOTE", "REF", "SECT", "SECT1", "SECT2", "SECT3", "SECT4", "STRONG",
    "SYSTEM", "TAG", "TAGLIST", "TITLE", "TITLEPAG", "TOC", "TSCREEN", "TT", "URL", "VAR", "VERB", "VERSION", nullptr,
};
// sgmlAttributes: 4 words
extern const char* const sgmlAttributes[] = {
    "COMPACT", "ID", "NAME", "SECTION", nullptr,
};
// phpKeywords: 50 words
extern const char* const phpKeywords[] = {
    "exit", "die", "old_function", "function", "cfunction", "const", "return", "if", "elseif", "endif",
    "else", "while", "endwhile", "do", "for", "endfor", "foreach", "endforeach", "as", "switch", "endswitch",
    "case", "default", "break", "continue", "echo", "print", "class", "extends", "new", "var", "int",
    "integer", "real", "double", "float", "string", "array", "object", "bool", "boolean", "eval", "include",
    "require", "global", "isset", "empty", "static", "unset", "list", nullptr,
};
// phpOperators: 3 words
extern const char* const phpOperators[] = {
    "OR", "AND", "XOR", nullptr,
};
// phpConstants: 2 words
extern const char* const phpConstants[] = {
    "__LINE__", "__FILE__", nullptr,
};
// fortran: 204 words
extern const char* const fortran[] = {
    "abs", "achar", "acos", "adjustl", "adjustr", "aimag", "aint", "all", "allocatable", "allocate",
    "allocated", ".and.", "anint", "any", "asin", "assignment", "associated", "atan", "atan2", "backspace",
    "bit_size", "block", "blockdata", "btest", "call", "random_number", "random_seed", "system_clock", "case",
    "ceiling", "char", "character", "close", "cmplx", "common", "complex", "conjg", "contains", "continue",
    "cos", "cosh", "count", "cshift", "cycle", "data", "date_and_time", "dble", "deallocate", "default",
    "digits", "dim", "dimension", "do", "dot_product", "double", "doubleprecision", "dprod", "else", "elseif",
    "elsewhere", "end", "endblock", "endblockdata", "enddo", "endfile", "endif", "endinterface", "endselect",
    "endtype", "endwhere", "entry", "eoshift", "epsilon", "equivalence", "exit", "exp", "exponent",
    "external", "file", "floor", "format.", "fraction", "function", "go", "goto", "huge", "iachar", "iand",
    "ibclr", "ibits", "ibset", "ichar", "ieor", "if", "implicit", "in", "index", "inout", "inquire", "int",
    "integer", "intent", "interface", "intrinsic", "iolength", "ior", "ishftc", "ishift", "kind", "lbound",
    "len", "len_trim", "lge", "lgt", "lle", "llt", "log", "log10", "logical", "matmul", "max", "maxexponent",
    "maxloc", "maxval", "merge", "min", "minexponent", "minloc", "minval", "mod", "module", "modulo",
    "mvbits", "namelist", "nearest", "nint", "none", ".not.", "nullify", "only", "open", "operator",
    "optional", ".or.", "out", "pack", "parameter", "pointer", "precision", "present", "print", "private",
    "procedure", "product", "program", "public", "radix", "rangereal", "read", "real", "recursive", "repeat",
    "reshape", "result", "return", "rewrind", "rrspacing", "save", "scale", "scan", "select", "selectcase",
    "selected_int_kind", "selected_real_kind", "sequence", "set_exponent", "shape", "sign", "sin", "sinh",
    "size", "spacing", "spread", "sqrt", "stop", "subroutine", "sum", "tan", "tanh", "target", "then", "tiny",
    "to", "transfer", "transpose", "trim", "type", "unbound", "unpack", "use", "verify", "where", "while",
    "write", nullptr,
};
// is1: 44 words
extern const char* const is1[] = {
    "begin", "call", "case", "declare", "default", "downto", "else", "elseif", "end", "endif", "endswitch",
    "endwhile", "external", "for", "function", "goto", "if", "program", "prototype", "repeat", "return",
    "step", "switch", "then", "to", "typedef", "until", "void", "while", "BOOL", "BYREF", "CHAR", "HIWORD",
    "HWND", "INT", "LIST", "LONG", "LOWORD", "NUMBER", "POINTER", "QUAD", "RGB", "SHORT", "STRING", nullptr,
};
// is2: 30 words
extern const char* const is2[] = {
    "AFTER", "APPEND", "BACK", "BEFORE", "CANCEL", "COMMAND", "COMMANDEX", "CONTINUE", "DISABLE", "DLG_ERR",
    "ENABLE", "EXCLUSIVE", "EXISTS", "FAILIFEXISTS", "FALSE", "FULL", "NEXT", "NO", "NONEXCLUSIVE", "NOSET",
    "OFF", "ON", "PARTIAL", "REPLACE", "REPLACE_ITEM", "RESET", "RESTART", "SET", "TRUE", "YES", nullptr,
};
// is3: 15 words
extern const char* const is3[] = {
    "CMDLINE", "ERRORFILENAME", "INFOFILENAME", "ISRES", "ISUSER", "ISVERSION", "SRCDIR", "SRCDISK",
    "SUPPORTDIR", "TARGETDIR", "TARGETDISK", "WINDIR", "WINDISK", "WINSYSDIR", "WINSYSDISK", nullptr,
};
// java: 47 words
extern const char* const java[] = {
    "abstract", "boolean", "break", "byte", "case", "catch", "char", "class", "const", "continue", "default",
    "do", "double", "else", "extends", "final", "finally", "float", "for", "goto", "if", "implements",
    "import", "instanceof", "int", "interface", "long", "native", "new", "package", "private", "protected",
    "public", "return", "short", "static", "super", "switch", "synchronized", "this", "throw", "throws",
    "transient", "try", "void", "volatile", "while", nullptr,
};
// pascal: 51 words
extern const char* const pascal[] = {
    "program", "const", "type", "var", "begin", "end", "array", "set", "record", "string", "if", "then",
    "else", "while", "for", "to", "downto", "do", "with", "repeat", "until", "case", "of", "goto", "exit",
    "label", "procedure", "function", "nil", "file", "and", "or", "not", "xor", "div", "mod", "unit", "uses",
    "implementation", "interface", "external", "asm", "inline", "object", "constructor", "destructor",
    "virtual", "far", "assembler", "near", "inherited", nullptr,
};
// perl: 221 words
extern const char* const perl[] = {
    "q", "qq", "qw", "qx", "m", "s", "y", "tr", "if", "sub", "return", "while", "for", "elsif", "foreach",
    "else", "unless", "eq", "not", "and", "or", "ne", "until", "abs", "accept", "alarm", "atan2", "bind",
    "binmode", "bless", "caller", "chdir", "chmod", "chomp", "chop", "chown", "chr", "chroot", "close",
    "closedir", "connect", "cos", "crypt", "dbmclose", "dbmopen", "defined", "delete", "die", "do", "dump",
    "each", "eof", "eval", "exec", "exists", "exit", "exp", "fcntl", "fileno", "flock", "fork", "formline",
    "getc", "getlogin", "getpeername", "getpgrp", "getppid", "getpriority", "getpwnam", "getgrname",
    "gethostbyname", "getnetbyname", "getprotobyname", "getpwuid", "getgrgid", "getservbyname",
    "gethostbyaddr", "getnetbyaddr", "getprotobynumber", "getservbyport", "getpwent", "getgrent",
    "gethostent", "getnetent", "getprotoent", "getservent", "setpwent", "setgrent", "sethostent", "setnetent",
    "setprotoent", "setservent", "endpwent", "endgrent", "endhostent", "endnetent", "endprotoent",
    "endservent", "getsockname", "getsockopt", "glob", "gmtime", "goto", "grep", "hex", "import", "index",
    "int", "ioctl", "join", "keys", "kill", "last", "lc", "lcfirst", "length", "link", "listen", "local",
    "localtime", "log", "lstat", "map", "mkdir", "msgctl", "msgget", "msgsnd", "msgrcv", "my", "next", "no",
    "oct", "open", "opendir", "ord", "pack", "pipe", "pop", "pos", "print", "printf", "push", "quotemeta",
    "rand", "read", "readdir", "readlink", "recv", "redo", "ref", "rename", "require", "reset", "reverse",
    "rewinddir", "rindex", "rmdir", "scalar", "seek", "seekdir", "select", "semctl", "semget", "semop",
    "send", "setpgrp", "setpriority", "setsockopt", "shift", "shmctl", "sgmget", "shmread", "shmwrite",
    "shutdown", "sin", "sleep", "socket", "socketpair", "sort", "splice", "split", "sprintf", "sqrt", "srand",
    "stat", "study", "substr", "symlink", "syscall", "sysread", "system", "syswrite", "tell", "telldir",
    "tie", "time", "times", "truncate", "uc", "ucfirst", "umask", "undef", "unlink", "unpack", "untie",
    "unshift", "use", "utime", "values", "vec", "wait", "waitpid", "wantarray", "warn", "write", "x",
    "continue", "package", "bootstrap", "getgrnam", "tan", nullptr,
};
// rexx1: 55 words
extern const char* const rexx1[] = {
    "ADDRESS", "ARG", "CALL", "DO", "DROP", "EXIT", "IF", "INTERPRET", "ITERATE", "LEAVE", "NOP", "NUMERIC",
    "OPTIONS", "PARSE", "PROCEDURE", "PULL", "PUSH", "QUEUE", "RETURN", "SAY", "SELECT", "OTHERWISE",
    "SIGNAL", "TRACE", "END", "WHEN", "ELSE", "WITH", "TO", "BY", "ON", "FOR", "OFF", "VAR", "THEN", "HALT",
    "NAME", "FORM", "FUZZ", "VALUE", "WHILE", "UNTIL", "ERROR", "UPPER", "EXPOSE", "DIGITS", "FOREVER",
    "FAILURE", "VERSION", "NOVALUE", "SOURCE", "SYNTAX", "NOTREADY", "SCIENTIFIC", "ENGINEERING", nullptr,
};
// rexx2: 10 words
extern const char* const rexx2[] = {
    "METHOD", "CLASS", "NULL", "LOOP", "CATCH", "RETURNS", "EXTENDS", "IMPLEMENTS", "CHAR", "BOOLEAN", nullptr,
};
// rsrc1: 6 words
extern const char* const rsrc1[] = {
    "MENU", "POPUP", "MENUITEM", "SEPARATOR", "BEGIN", "END", nullptr,
};
// rsrc2: 2 words
extern const char* const rsrc2[] = {
    "VK_F1", "VK_F2", nullptr,
};
// sh1: 28 words
extern const char* const sh1[] = {
    "case", "do", "done", "elif", "else", "esac", "fi", "for", "function", "if", "in", "then", "until",
    "while", "exec", "export", "set", "echo", "exit", "select", "source", "unset", "alias", "unalias",
    "shift", "break", "read", "return", nullptr,
};
// sh2: 8 words
extern const char* const sh2[] = {
    "ls", "pwd", "chown", "chmod", "logout", "ssh", "telnet", "who", nullptr,
};
// lisp: 226 words
extern const char* const lisp[] = {
    "abs", "acad_colordlg", "acad_helpdlg", "acad_strlsort", "action_tile", "add_list", "ads", "alert",
    "alloc", "and", "angle", "angtof", "angtos", "append", "apply", "arxload", "arxunload", "arx", "ascii",
    "assoc", "atan", "atof", "atoi", "atoms-family", "atom", "autoarxload", "autoload", "autoxload", "boole",
    "boundp", "caaaar", "caaadr", "caaar", "caadar", "caaddr", "caadr", "caar", "cadaar", "cadadr", "cadar",
    "caddar", "cadddr", "caddr", "cadr", "car", "cdaaar", "cdaadr", "cdaar", "cdadar", "cdaddr", "cdadr",
    "cdar", "cddaar", "cddadr", "cddar", "cdddar", "cddddr", "cdddr", "cddr", "cdr", "chr",
    "client_data_tile", "close", "command", "cond", "cons", "cos", "cvunit", "defun", "dictnext",
    "dictsearch", "dimx_tile", "dimy_tile", "distance", "distof", "done_dialog", "end_image", "end_list",
    "entdel", "entget", "entlast", "entmake", "entmod", "entnext", "entsel", "entupd", "equal", "eq", "eval",
    "exit", "expand", "expt", "exp", "fill_image", "findfile", "fix", "float", "foreach", "gcd", "gc",
    "get_attr", "get_tile", "getangle", "getcfg", "getcorner", "getdist", "getenv", "getfield", "getint",
    "getkword", "getorient", "getpoint", "getreal", "getstring", "getvar", "graphscr", "grclear", "grdraw",
    "grread", "grtext", "grvecs", "handent", "if", "help", "initget", "inters", "itoa", "lambda", "last",
    "length", "listp", "list", "load_dialog", "load", "logand", "logior", "log", "lsh", "mapcar", "max",
    "member", "mem", "menucmd", "minusp", "min", "mode_tile", "namedobjdict", "nentsel", "nentselp",
    "new_dialog", "not", "nth", "null", "numberp", "open", "or", "osnap", "polar", "prin1", "princ", "print",
    "progn", "prompt", "quit", "quote", "read-char", "read-line", "read", "redraw", "regapp", "rem", "repeat",
    "reverse", "rtos", "setcfg", "setfunhelp", "setq", "setvar", "set_tile", "set", "sin", "slide_image",
    "snvalid", "sqrt", "ssadd", "ssdel", "ssget", "sslength", "ssmemb", "ssname", "startapp", "start_dialog",
    "start_image", "start_list", "strcase", "strcat", "strlen", "substr", "subst", "tablet", "tblnext",
    "tblobjname", "tblsearch", "term_dialog", "terpri", "textbox", "textpage", "textscr", "trace", "trans",
    "type", "unload_dialog", "untrace", "vector_image", "ver", "vmon", "vports", "wcmatch", "while",
    "write-char", "write-line", "xdroom", "xdsize", "xload", "xunload", "zerop", nullptr,
};
// siod1: 70 words
extern const char* const siod1[] = {
    "abs", "alarm", "and", "append", "apply", "ass", "assoc", "assq", "assv", "base64decode", "base64encode",
    "begin", "caaar", "caadr", "caar", "cadar", "caddr", "cadr", "car", "cdaar", "cdadr", "cdar", "cddar",
    "cdddr", "cddr", "cdr", "cond", "cons-array", "define", "eq?", "equal?", "eqv?", "eval", "exec", "exit",
    "fclose", "fopen", "if", "lambda", "length", "let", "let*", "letrec", "list", "load", "max", "min",
    "member", "memq", "memv", "nil", "not", "null?", "number?", "number->string", "or", "pair?", "quit",
    "quote", "set!", "set-car!", "set-cdr!", "string->number", "string-length", "string?", "string-append",
    "substring", "symbol?", "read", "reverse", nullptr,
};
// siod2: 9 words
extern const char* const siod2[] = {
    "acos", "asin", "atan", "cos", "exp", "log", "sin", "tan", "sqrt", nullptr,
};
// siod3: 203 words
extern const char* const siod3[] = {
    "%%%memref", "%%closure", "%%closure-code", "%%closure-env", "%%stack-limit", "*after-gc*", "*args*",
    "*catch", "*env*", "*eval-history-ptr*", "*pi*", "*plists*", "*throw", "*traced*", "F_GETLK", "F_SETLK",
    "F_SETLKW", "access-problem?", "allocate-heap", "apropos", "aref", "array->hexstr", "aset", "ash",
    "atan2", "benchmark-eval", "benchmark-funcall1", "benchmark-funcall2", "bit-and", "bit-not", "bit-or",
    "bit-xor", "butlast", "bytes-append", "chdir", "chmod", "chown", "closedir", "copy-list",
    "cpu-usage-limits", "crypt", "current-resource-usage", "datlength", "datref", "decode-file-mode",
    "delete-file", "delq", "encode-file-mode", "encode-open-flags", "endpwent", "env-lookup", "eof-val",
    "errobj", "error", "fast-load", "fast-print", "fast-read", "fast-save", "fchmod", "fflush", "file-times",
    "first", "fmod", "fnmatch", "fork", "fread", "fseek", "fstat", "ftell", "fwrite", "gc", "gc-info",
    "gc-status", "get", "getc", "getcwd", "getenv", "getgid", "getgrgid", "getpass", "getpgrp", "getpid",
    "getppid", "getpwent", "getpwnam", "getpwuid", "gets", "getuid", "gmtime", "hexstr->bytes", "href",
    "hset", "html-encode", "intern", "kill", "larg-default", "last", "last-c-error", "lchown", "link",
    "lkey-default", "load-so", "localtime", "lref-default", "lstat", "make-list", "mapcar", "md5-final",
    "md5-init", "md5-update", "mkdatref", "mkdir", "mktime", "nconc", "nice", "nreverse", "nth", "opendir",
    "os-classification", "parse-number", "pclose", "popen", "pow", "prin1", "print", "print-to-string",
    "prog1", "putc", "putenv", "putprop", "puts", "qsort", "rand", "random", "read-from-string", "readdir",
    "readline", "readlink", "realtime", "rename", "require", "require-so", "rest", "rld-pathnames", "rmdir",
    "runtime", "save-forms", "sdatref", "set-eval-history", "set-symbol-value!", "setprop", "setpwent",
    "setuid", "siod-lib", "sleep", "so-ext", "srand", "srandom", "stat", "strbreakup", "strcat", "strcmp",
    "strcpy", "strcspn", "strftime", "string-dimension", "string-downcase", "string-lessp", "string-search",
    "string-trim", "string-trim-left", "string-trim-right", "string-upcase", "strptime", "strspn", "subset",
    "substring-equal?", "swrite", "sxhash", "symbol-bound?", "symbol-value", "symbolconc", "symlink",
    "system", "t", "the-environment", "trace", "trunc", "typeof", "unbreakupstr", "ungetc", "unix-ctime",
    "unix-time", "unix-time->strtime", "unlink", "untrace", "url-decode", "url-encode", "utime", "verbose",
    "wait", "while", "writes", nullptr,
};
// clang-format on
} // namespace LanguageKeywordLists
