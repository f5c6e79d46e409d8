// A modal prompt for one line of text.
#pragma once

#include <QString>

// Shows a box titled `caption`, centred on the screen, with `prompt` above a
// one-line field that holds `defaultText` fully selected, and OK (Enter) and
// Cancel (Escape). Typing is limited to 255 characters; a longer default is
// shown and returned whole. Returns the field's text on OK, possibly empty,
// and `defaultText` on Cancel or when the box is closed.
QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText);
