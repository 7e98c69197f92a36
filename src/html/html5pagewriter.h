// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "html/framesetwriter.h"

#include <QList>
#include <QString>

class TextSink;
struct LayoutState;

// Writes a layout as a whole HTML5 document: FRAMESET and FRAME are obsolete
// there, so each frame becomes an IFRAME, laid out by nested CSS flex boxes in
// the shares the frameset writer computes (the same walk, the same frames, the
// same rounding), with no script. Sources follow the variant's rule.
//
// Two things of a frame cannot be carried over:
// - Its scrolling mode. SCROLLING is obsolete on IFRAME and nothing valid takes
//   its place: whether a framed document shows scroll bars is that document's
//   own affair (CSS on an IFRAME does not reach into it), so every frame of the
//   page scrolls as needed, as "Auto" does. NORESIZE needs no mark-up: an
//   IFRAME's border never moves.
// - A name that begins with "_". HTML5 reserves those for targets such as
//   _blank and _top, so the frame is written without a name; the name stays as
//   its title. write() says which frames this happened to, so that the user
//   can be told.
class Html5PageWriter
{
public:
    static QString build(const LayoutState &state, FramesetWriter::Variant variant);
    // The page into a sink, a frame at a time. Returns the numbers of the
    // frames written without their name.
    static QList<int> write(const LayoutState &state, FramesetWriter::Variant variant,
                            TextSink &sink);
    // What to tell the user about those frames (a sentence that begins with a
    // space, to follow another), or "" when there are none.
    static QString namesLeftOutNote(const LayoutState &state, const QList<int> &frames);

    // Text made safe inside a double-quoted attribute value.
    static QString attributeValue(const QString &text);
    // A source as a URL that HTML5 accepts, with the meaning a browser gives the
    // text as typed: characters a URL cannot hold are percent-encoded (a "#"
    // after the first too, and "[" and "]" outside an address's host), tabs and
    // line breaks, which a browser skips, are left out, a "\" before the query
    // is the "/" a browser reads it as, the drive letter of "file:///C|/"
    // becomes "C:". Leading and trailing blanks stay, as the page allows them.
    static QString urlValue(const QString &source);
    // Whether a frame with this name can carry it in the page.
    static bool isValidName(const QString &name);
};
