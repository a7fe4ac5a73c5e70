/*
 * Reads length-prefixed fields through their FieldInfo, to append them as text or to search them.
 * TestoCercato folds the wanted text to bytes once, and In folds each field the same way before
 * searching it.
 */
#include "common/TestoVeloce.h"

#include <string_view>

namespace {
const uint8_t *campo(const FieldInfo &f, const void *record, int &n)
{
    const auto *b = static_cast<const uint8_t *>(record) + f.offset;
    // A stored length above the capacity is capped, so that reading stays inside the field.
    n = b[0] < f.capacity ? b[0] : f.capacity;
    return b + 1;
}
} // namespace

void AggiungiCampo(QString &out, const FieldInfo &f, const void *record)
{
    int n;
    const uint8_t *b = campo(f, record, n);
    AppendCp1252Trimmed(out, reinterpret_cast<const char *>(b), n);
}

namespace {
char minuscola(char b) { return b >= 'A' && b <= 'Z' ? char(b + 32) : b; }
} // namespace

TestoCercato::TestoCercato(const QString &testo)
{
    m_byte.reserve(testo.size());
    for (const QChar c : testo) {
        const int b = ByteDecodificato(c.unicode());
        if (b < 0) {
            m_possibile = false;
            return;
        }
        m_byte += minuscola(char(b));
    }
}

bool TestoCercato::In(const FieldInfo &f, const void *record) const
{
    if (!m_possibile)
        return false;
    int n;
    const uint8_t *b = campo(f, record, n);
    // n comes from one length byte, so at most 255 places are filled.
    char piegato[256];
    for (int i = 0; i < n; ++i)
        piegato[i] = minuscola(char(b[i]));
    // An empty text is found in every field.
    return std::string_view(piegato, std::size_t(n)).find(std::string_view(m_byte.constData(), std::size_t(m_byte.size())))
           != std::string_view::npos;
}
