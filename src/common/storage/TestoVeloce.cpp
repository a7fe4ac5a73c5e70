/*
 * Works on stored fields in place: the searched text is turned into stored bytes once, in the
 * constructor, and In then compares those bytes with each record's field.
 */
#include "common/storage/TestoVeloce.h"

namespace {
// The length byte is capped at the capacity: a stored 200 in a field of 30 gives n = 30, so
// reading stays inside the field.
const uint8_t *campo(const FieldInfo &f, const void *record, int &n)
{
    const auto *b = static_cast<const uint8_t *>(record) + f.offset;
    n = b[0] < f.capacity ? b[0] : f.capacity;
    return b + 1;
}
} // namespace

TestoCp1252 CampoCp1252(const FieldInfo &f, const void *record)
{
    int n;
    const uint8_t *b = campo(f, record, n);
    return {reinterpret_cast<const char *>(b), n};
}

namespace {
char minuscola(char b) { return b >= 'A' && b <= 'Z' ? char(b + 32) : b; }
} // namespace

TestoCercato::TestoCercato(const QString &testo)
{
    m_byte.reserve(testo.size());
    for (const QChar c : testo) {
        const int b = ByteDecodificato(c.unicode());
        // The bytes gathered so far stay in m_byte, so In has to test m_possibile first.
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
    const auto *t = reinterpret_cast<const uint8_t *>(m_byte.constData());
    const int m = int(m_byte.size());
    if (m == 0)
        return true;
    // The field is read once, in place: where its byte can begin the text,
    // the rest is compared with a-z and A-Z alike.
    const uint8_t primo = t[0];
    const uint8_t primoMaiuscolo = primo >= 'a' && primo <= 'z' ? uint8_t(primo - 32) : primo;
    // With n = 5 and m = 3 the last start is 2, so b[i + j] stays within the text.
    for (int i = 0; i + m <= n; ++i) {
        if (b[i] != primo && b[i] != primoMaiuscolo)
            continue;
        int j = 1;
        while (j < m && uint8_t(minuscola(char(b[i + j]))) == t[j])
            ++j;
        if (j == m)
            return true;
    }
    return false;
}
