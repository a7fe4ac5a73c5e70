/*
 * Passes text to the installed clipboard backend, or to Qt's when the installed pointer is null;
 * that pointer is read at each call, so a change of backend takes effect from the next copy.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

class QtClipboard final : public ClipboardBackend {
public:
    bool setClipboard(const QString &text) override
    {
        QClipboard *c = QGuiApplication::clipboard();
        if (!c)
            return false;
        c->setText(text);
        return true;
    }
};

ClipboardBackend *&installed()
{
    static ClipboardBackend *b = nullptr;
    return b;
}

} // namespace

void SetClipboardBackend(ClipboardBackend *backend) { installed() = backend; }

bool SetClipboard(const QString &text)
{
    static QtClipboard qt;
    return (installed() ? installed() : &qt)->setClipboard(text);
}
