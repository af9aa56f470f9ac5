// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: the stored form of passwords and project-file parameters, encrypted and
// authenticated with a random key of this user kept in the settings folder. The preference store
// and AUtil (ScrambleText, UnscrambleText) use it.
#pragma once

#include "core/CString.h"

class ASecretBox
{
public:
    // The stored form of text: "TSX1:" and base64 of the nonce and the secret box, under the key
    // in "secret.key" of the settings folder (mode 0600, created on first use). Empty when the
    // key cannot be made.
    static CString Seal(const CString& text);
    // The text back; empty when the stored form is not ours, was changed, or was made with
    // another key.
    static CString Open(const CString& stored);
};
