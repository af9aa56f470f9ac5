// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: the two word scanners and their entry points. The code metrics count the
// characters (line feeds left out), blanks (spaces only), words and line breaks of a text for the
// word-count dialog; the word harvest enters every word of an editor's text into the local
// word-completion table "wc". A word is a start character (letters, "_", "%", "."; the harvest
// also "$") followed by one or more of those or digits. Both scanners are generated
// (WordCount.l/.y, WordHarvest.l/.y) and keep their state per run.
#pragma once

#include "core/CString.h"

class ASQLEngineCursor;

// Counts the text (the context is not used); the counts stay readable through the Get...Count
// functions until the next count. Returns 0; -1 when the scanner failed (the failure is traced,
// the counts are those read until then). User-interface thread.
int CountWords(void* pContext, const CString& text);
int GetCharacterCount();
int GetBlankCount();
int GetWordCount();
int GetLineBreakCount();

// Enters every word of the text through the statement, a cursor on "wc" whose statement takes
// the word as its one placeholder (see InsertHarvestedWord). Lines that may hold a password (an
// IDENTIFIED BY, a PASSWORD, a user/password@ connect text, an AUTHORIZATION <name> / <password>)
// are left out. First forgets the statement of an earlier call; an empty text inserts nothing.
// Returns 0; -1 when the scanner failed (traced; the words read until then are in). One harvest
// per thread at a time.
int HarvestWords(const CString& text, ASQLEngineCursor* pStatement);
// Runs the kept statement with the word; nothing without a statement. Its result is not used: a
// word the table holds already is simply skipped by the statement.
void InsertHarvestedWord(const CString& word);
// TRUE when the line holds IDENTIFIED BY, PASSWORD (any letter case), a user/password@ text or
// AUTHORIZATION followed, later on the line, by a slash.
BOOL LineMayHoldSecret(const CString& line);
