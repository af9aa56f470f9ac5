// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: login and logout of a session. Login completes the connection description from
// nucleus.ini, opens the connection, settles the date and time pictures, scrambles the password
// and identifies the client; servers before 4.0 get the older GETRCPT, OPEN, STATUS sequence.
// The request executor calls it.
//
// Settings block (Data1 of STATUS; 720 bytes on the wire, built in 768): two-byte numbers in the
//   server's order unless told: 12 2, 280 2, 286 720, 294 date word (4 with a date text, else 2;
//   low byte first), 296 time word (2 when the time text starts with byte 1, else 4; low byte
//   first), 554 timezone, 556 date descriptor, 572 time descriptor (8 words each, low byte first);
//   every other byte 0.
#pragma once

#include "EngApi.h"
#include "NucPicture.h"
#include "NucleusSession.h"
#include "QueryValues.h"

namespace sand
{
// The fixed identification text of the older servers' GETRCPT (15 characters).
constexpr const char* kFallbackClientName = "TarvikSandLib01";
constexpr int kSettingsBlockSize = 768;

// The record carries the NETINFO (Data1), the time-out (Integer1) and the cancel flag (Data2).
// 0 with the session's number in the context's Receipt, or a negative code (no session left).
int loginSession(ENGAPICA* context, QueryValues* record);
// LOGOUT, or CLOSE and QUTRCPT on older servers; the code of the last request.
int logoutSession(ENGAPICA* context, NucleusSession* session);
// Clears the NETINFO (its picture pointers kept) and, with a session, fills it from the session.
// 0, or -10000 without a NETINFO.
int refillNetinfo(ENGAPICA* context, const NucleusSession* session, NETINFO* netinfo);
// The 16-byte descriptors of the settings block; an absent picture gives zero bytes.
void encodeDatePicture(unsigned char out[16], const NUC_DATE_PICTURE* picture);
void encodeTimePicture(unsigned char out[16], const NUC_TIME_PICTURE* picture);
// The settings block for STATUS; out holds kSettingsBlockSize bytes.
void buildSettingsBlock(unsigned char* out, const NucleusSession* session, bool dateText,
                        const char* timeText);
} // namespace sand
