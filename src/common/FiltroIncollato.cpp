/*
 * Applies an edit's key filter to text that arrives without keystrokes. On each user edit the new
 * text is compared with the previous one, kept by TestoPrecedente, and only the inserted part goes
 * through the filter; riscrivi then normalises the whole.
 */
#include "common/FiltroIncollato.h"
#include "common/Tasti.h"
#include "platform/Collega.h"

#include <QLineEdit>
#include <algorithm>

namespace {

// The text an edit held before its last change, whichever of textChanged and
// textEdited comes first.
class TestoPrecedente final : public QObject {
public:
    explicit TestoPrecedente(QLineEdit *edit) : QObject(edit), m_prima(edit->text()), m_ora(edit->text())
    {
        QObject::connect(edit, &QLineEdit::textChanged, this, [this](const QString &t) {
            m_prima = m_ora;
            m_ora = t;
        });
    }
    // If m_ora already equals the new text, textChanged has run and the older text is in m_prima;
    // otherwise m_ora is still the older one.
    QString prima(const QString &nuovo) const { return m_ora == nuovo ? m_prima : m_ora; }

private:
    QString m_prima, m_ora;
};

} // namespace

void FiltroIncollato(QLineEdit *edit, void (*filtro)(int &, QChar &), QString (*riscrivi)(const QString &))
{
    auto *precedente = new TestoPrecedente(edit);
    Collega(edit, &QLineEdit::textEdited, edit, [edit, filtro, riscrivi, precedente] {
        const QString nuovo = edit->text();
        const QString prima = precedente->prima(nuovo);
        // Only what the change brought in is filtered: the part between the
        // text kept before it and the text kept after it.
        qsizetype inizio = 0;
        // From "12" to "1ab2", inizio and fine both become 1, leaving "ab" to filter.
        while (inizio < nuovo.size() && inizio < prima.size() && nuovo[inizio] == prima[inizio])
            ++inizio;
        qsizetype fine = 0;
        // Subtracting inizio keeps prefix and suffix from overlapping: "11" to "111" gives inizio
        // 2, fine 0.
        while (fine < nuovo.size() - inizio && fine < prima.size() - inizio
               && nuovo[nuovo.size() - 1 - fine] == prima[prima.size() - 1 - fine])
            ++fine;
        QString entrato;
        for (QChar c : nuovo.mid(inizio, nuovo.size() - inizio - fine)) {
            int key = 0;
            QChar ch = c;
            filtro(key, ch);
            // A null ch means refused. The original character is kept, not what the filter may
            // have changed it to.
            if (!ch.isNull())
                entrato += c;
        }
        QString filtrato = nuovo.left(inizio) + entrato + nuovo.right(fine);
        if (riscrivi)
            filtrato = riscrivi(filtrato);
        if (filtrato != nuovo) {
            // setText emits textChanged but not textEdited, so this handler does not call itself.
            edit->setText(filtrato);
            edit->setCursorPosition(int(std::min(inizio + entrato.size(), filtrato.size())));
        }
    });
}

void FiltroCampo(QLineEdit *edit, void (*filtro)(int &, QChar &), QString (*riscrivi)(const QString &))
{
    OnKeyDown(edit, [filtro](int &key, QChar &ch, Qt::KeyboardModifiers) { filtro(key, ch); });
    FiltroIncollato(edit, filtro, riscrivi);
}
