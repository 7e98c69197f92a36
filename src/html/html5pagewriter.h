// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "html/framesetwriter.h"

#include <QString>

struct LayoutState;

// Writes a layout as a whole HTML5 document: FRAMESET and FRAME are obsolete
// there, so each frame becomes an IFRAME, laid out by nested CSS flex boxes in
// the shares the frameset writer computes (the same walk, the same frames, the
// same rounding), with no script. Sources follow the variant's rule.
//
// SCROLLING is obsolete on IFRAME too; each frame keeps its mode as the CSS
// overflow of its own box (auto, scroll, hidden). NORESIZE needs no mark-up: an
// IFRAME's border never moves.
class Html5PageWriter
{
public:
    static QString build(const LayoutState &state, FramesetWriter::Variant variant);

    // Text made safe inside a double-quoted attribute value.
    static QString attributeValue(const QString &text);
    // A source as a URL that HTML5 accepts, with the meaning a browser gives the
    // text as typed: characters a URL cannot hold are percent-encoded, a "\" is
    // the "/" a browser reads it as, the drive letter of "file:///C|/" becomes
    // "C:". Leading and trailing blanks stay, as the page allows them.
    static QString urlValue(const QString &source);
    // The CSS overflow value for a frame's attribute text ("SCROLLING=NO ...").
    static QString overflowOf(const QString &attributes);
};
