#pragma once

#include <QString>

// What the user typed, as a message quotes it back: cut short enough to
// keep the message on its screen, and isolated from the message's own
// writing direction, so that right-to-left letters or direction overrides
// in it turn only the quoted text around, never the message.
class QtEchoedText
{
public:
    // Longer text is cut to one character less and an ellipsis.
    static constexpr int kMaximumCharacters = 24;

    static QString quoted(const QString &strTyped);
};
