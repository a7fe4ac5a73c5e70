#pragma once
// The system clipboard, behind a seam of its own: the program uses Qt's
// clipboard; the scripted stand-in of the tests records what was copied.
#include <QString>

class ClipboardBackend {
public:
    virtual ~ClipboardBackend() = default;
    // False when the platform offers no clipboard.
    virtual bool setClipboard(const QString &text) = 0;
};

// Installs a clipboard (not owned); nullptr restores Qt's.
void SetClipboardBackend(ClipboardBackend *backend);

// The text onto the system clipboard; false when the platform offers none.
bool SetClipboard(const QString &text);
