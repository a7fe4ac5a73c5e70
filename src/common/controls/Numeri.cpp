/*
 * Reads numbers written with a decimal comma, rounds them and writes them back in the form the
 * fields show. The Normalizza functions share one path: TestoInNumero parses, Arrotonda rounds,
 * NumeroInTesto writes; they differ in what they give for empty or unreadable text. FormatoImporto
 * skips the parsing and keeps a fixed count of decimals.
 */
#include "common/controls/Numeri.h"
#include "common/controls/Tasti.h"
#include "common/text/Testo.h"

#include <QLineEdit>
#include <charconv>
#include <cmath>
#include <string>
#include <cstdio>
#include <cstdlib>

double Arrotonda(double x, int n)
{
    // Mirroring half up gives the nearest value for a negative x, ties away from zero.
    if (x < 0)
        return -Arrotonda(-x, n);
    // p becomes 10 to the n; with n zero it stays 1 and x is rounded to a whole number.
    long double p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    // For 1.25 and one decimal, 12.5 + 0.5 is cut to 13, giving 1.3.
    return double(std::trunc(static_cast<long double>(x) * p + 0.5L) / p);
}

namespace {

// The number text in the C form ("-1.5e3"); false when it is no number.
bool FormaC(const QString &text, std::string &c)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    qsizetype i = 0;
    auto cifra = [&t](qsizetype k) { return k < t.size() && t[k] >= u'0' && t[k] <= u'9'; };
    if (t[i] == u'+' || t[i] == u'-')
        c += char(t[i++].unicode());
    // Digits on both sides of the comma count together: "5," and ",5" pass, a lone comma or sign
    // fails.
    int digits = 0;
    while (cifra(i)) { c += char(t[i++].unicode()); ++digits; }
    if (i < t.size() && t[i] == u',') {
        c += '.';
        ++i;
        while (cifra(i)) { c += char(t[i++].unicode()); ++digits; }
    }
    if (digits == 0)
        return false;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        c += 'e';
        ++i;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
            c += char(t[i++].unicode());
        int ed = 0;
        while (cifra(i)) { c += char(t[i++].unicode()); ++ed; }
        if (ed == 0)
            return false;
    }
    // Leftover characters make it no number: "1.234,5" stops at the dot.
    return i == t.size();
}

template <class T> bool Converti(const QString &text, T &value)
{
    std::string c;
    if (!FormaC(text, c))
        return false;
    // from_chars takes no leading plus.
    const char *inizio = c.data() + (c[0] == '+' ? 1 : 0);
    T v;
    // A value out of range for T, such as 1e999 for a double, comes back as an error.
    const auto r = std::from_chars(inizio, c.data() + c.size(), v);
    if (r.ec != std::errc() || r.ptr != c.data() + c.size() || !std::isfinite(v))
        return false;
    // Written only on success, so a failed call leaves the caller's variable as it was.
    value = v;
    return true;
}

} // namespace

bool TestoInNumero(const QString &text, double &value) { return Converti(text, value); }

bool TestoInNumeroEsteso(const QString &text, long double &value) { return Converti(text, value); }

QString NumeroInTesto(double value)
{
    // Also catches the negative zero that Arrotonda returns for -0.001 at two decimals, which
    // would print as "-0".
    if (value == 0)
        return QStringLiteral("0");
    // Fixed notation up to 15 digits; Qt's 'g' would write 100000 as 1e+05.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", double(value));
    QString s = QString::fromLatin1(buf);
    s.replace(u'.', u',');
    // The exponent as the general format writes it: "1E15", "1,5E-7".
    const qsizetype e = s.indexOf(u'e');
    if (e >= 0) {
        // printf writes a sign and at least two exponent digits: "e-07" becomes "E-7" and "e+15"
        // becomes "E15".
        QString exp = s.mid(e + 1);
        const bool negativo = exp.startsWith(u'-');
        exp.remove(0, 1);
        while (exp.size() > 1 && exp.startsWith(u'0'))
            exp.remove(0, 1);
        s = s.left(e) + u'E' + (negativo ? QStringLiteral("-") : QString()) + exp;
    }
    return s;
}

QString NormalizzaImporto(const QString &text, int decimals, const QString &emptyText)
{
    const QString t = Trim(text);
    if (t.isEmpty())
        return emptyText;
    double v;
    if (!TestoInNumero(t, v))
        return QStringLiteral("0,00");
    QString s = NumeroInTesto(Arrotonda(v, decimals));
    // Pads to two decimals whatever decimals says: "12" becomes "12,00" and "12,5" becomes
    // "12,50", while "1,234" stays.
    if (!s.contains(u','))
        s += QStringLiteral(",00");
    else if (s.size() - s.indexOf(u',') == 2)
        s += u'0';
    return s;
}

QString ImportoImportato(const QString &text, int decimals, const QString &emptyText)
{
    const QString t = Trim(text);
    double v;
    // A lone comma is let through and ends as "0,00", as in a field.
    if (!t.isEmpty() && t != QStringLiteral(",") && !TestoInNumero(t, v))
        return text;
    return NormalizzaImporto(text, decimals, emptyText);
}

QString NormalizzaQuantita(const QString &text, const QString &errorText)
{
    double v;
    // Empty text fails to parse too, so it also gives errorText.
    if (Trim(text) == QStringLiteral(",") || !TestoInNumero(text, v))
        return errorText;
    return NumeroInTesto(Arrotonda(v, 4));
}

QString NormalizzaIntero(const QString &text, const QString &def)
{
    const QString t = Trim(text);
    // ",5" and "5," would parse, so they are turned away here; "2,5" goes on and gives "3".
    if (t.isEmpty() || t.startsWith(u',') || t.endsWith(u','))
        return def;
    double v;
    if (!TestoInNumero(t, v))
        return def;
    return NumeroInTesto(Arrotonda(v, 0));
}

QString FormatoImporto(double value, int decimals)
{
    // Rounded first, so that a half goes away from zero: 0.125 gives "0,13".
    QString s = QString::number(Arrotonda(value, decimals), 'f', decimals);
    s.replace(u'.', u',');
    return s;
}

void NormalizzaImporto(QLineEdit *f, int decimals, const QString &emptyText)
{
    // A form that does not fit the field is not shown cut: the text stays as
    // typed and the save refuses it.
    const QString t = NormalizzaImporto(f->text(), decimals, emptyText);
    // The typing rules may hold the limit themselves and raise the edit's own maxLength, so
    // LunghezzaMassima is asked instead.
    if (t.size() <= LunghezzaMassima(f))
        f->setText(t);
}
void NormalizzaQuantita(QLineEdit *f, const QString &errorText)
{
    f->setText(NormalizzaQuantita(f->text(), errorText));
}
void NormalizzaIntero(QLineEdit *f, const QString &def)
{
    f->setText(NormalizzaIntero(f->text(), def));
}
