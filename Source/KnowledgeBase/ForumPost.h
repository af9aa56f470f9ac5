// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Forum client: ForumPost, one post of a thread as the thread window shows it (AForumPostRenderer
// holds them in posting order). Texts are UTF-8 as the forum database gives them.
#pragma once

#include "core/CString.h"

struct ForumPost
{
    CString username;
    CString usertitle;
    CString posts;    // the author's number of posts, as text
    CString joindate; // member since, "%M %Y" as the server formats it
    CString dateline; // posting time, "%m-%d-%Y %r" as the server formats it
    int rank = 0;     // 0 to 5, from posts
    CString iconid;   // number of the post icon, as text
    CString title;    // entity-decoded
    CString location; // may be empty
    int online = 0;   // 1 when the author has a session row
    CString pagetext; // message text with markup, lines separated by CR LF
    int nHeight = 0;  // box height: 24 per CR LF pair, at least 200
    int nTop = 0;     // box top on the canvas, set by the layout
};
