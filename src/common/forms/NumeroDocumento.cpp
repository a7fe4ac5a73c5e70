#include "common/forms/NumeroDocumento.h"
#include "common/forms/Etichette.h"
#include "common/storage/Archive.h"
#include "common/storage/Impostazioni.h"
#include "common/storage/Ripristino.h"
#include "common/storage/IniFile.h"
#include "common/messages/ErroriFile.h"
#include "common/text/Testo.h"
#include "platform/Ui.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <limits>
#include <map>
#include <set>

namespace {

const QString kChiave = QStringLiteral("Inizio");

// A number of digits alone compares as a number ("00012" is 12); any other as its text.
QString Chiave(const QString &numero)
{
    const QString t = Trim(numero);
    if (t.isEmpty() || std::any_of(t.begin(), t.end(), [](QChar c) { return c < u'0' || c > u'9'; }))
        return t;
    qsizetype zeri = 0;
    while (zeri < t.size() - 1 && t[zeri] == u'0')
        ++zeri;
    return t.mid(zeri);
}

std::function<void()> dopoLettura;
std::function<void()> primaDiLeggere;

// How long a proposal waits for another workstation's hold before it reads
// without one.
constexpr Attesa kAttesaProposta = Attesa::AlPiu(std::chrono::milliseconds(250));

} // namespace

NumerazioneDocumento NumerazioneAnnuale(const QString &tag, std::function<QString()> archivio, const TipoRecord &tipo,
                                        const QString &campo, const QString &un, const QString &il)
{
    NumerazioneDocumento n{.tag = tag,
                           .archivio = std::move(archivio),
                           .dimensione = tipo.dimensione,
                           .numero = &Campo(*tipo.campi, campo),
                           .anno = {},
                           .un = un,
                           .il = il};
    n.anno = [percorso = n.archivio](const char *) { return QFileInfo(percorso()).completeBaseName(); };
    return n;
}

QString SezioneNumerazione(const QString &tag)
{
    if (tag == Tag::preventivi)
        return QStringLiteral("Numerazione Preventivi");
    if (tag == Tag::ddt)
        return QStringLiteral("Numerazione Documenti di Trasporto");
    if (tag == Tag::contrattinsc)
        return QStringLiteral("Numerazione Contratti NSC");
    if (tag == Tag::contrattincc)
        return QStringLiteral("Numerazione Contratti NCC");
    if (tag == Tag::fatture)
        return QStringLiteral("Numerazione Fatture");
    return {};
}

QString FileNumerazione(const QString &tag) { return tag == Tag::fatture ? FileFatturazione() : FileTrivanta(); }

QString InizioNumerazione(const QString &tag)
{
    const QString v = Trim(IniFile(FileNumerazione(tag)).ReadString(SezioneNumerazione(tag), kChiave, QString()));
    return v.isEmpty() ? QStringLiteral("1") : v;
}

void ScriviInizioNumerazione(const QString &tag, const QString &inizio)
{
    IniFile(FileNumerazione(tag)).WriteString(SezioneNumerazione(tag), kChiave, inizio);
}

std::optional<QString> ProssimoNumero(const QString &inizio, int conteggio)
{
    bool ok = false;
    const qlonglong primo = Trim(inizio).toLongLong(&ok);
    if (!ok || primo > std::numeric_limits<qlonglong>::max() - conteggio)
        return std::nullopt;
    return QString::number(primo + conteggio);
}

// ---- the numbers of the stored documents -------------------------------------

void NumeriDocumenti::SetDopoLettura(std::function<void()> f) { dopoLettura = std::move(f); }

void NumeriDocumenti::SetPrimaDiLeggere(std::function<void()> f) { primaDiLeggere = std::move(f); }

std::pair<QString, QString> NumeriDocumenti::AnnoNumero(const char *r) const
{
    return {m_num.anno(r), Chiave(m_num.numero->get(r))};
}

void NumeriDocumenti::leggiTutto(const QString &archivio)
{
    m_numeri.clear();
    ScorriArchivioPerIntero(archivio, m_num.dimensione,
                            [&](const char *r, int) { m_numeri.push_back(AnnoNumero(r)); });
}

NumeriDocumenti::Punto NumeriDocumenti::punto(const QString &archivio, bool tenuto) const
{
    Punto p;
    p.schede = ArchiveFile(archivio, m_num.dimensione).Count();
    const bool letto = m_schede >= 0 && archivio == m_archivio;
    p.sguardo = Guarda(archivio, letto ? &m_punto : nullptr, tenuto);
    return p;
}

void NumeriDocumenti::aggiorna(const QString &archivio, const Punto &p)
{
    // The records written since, as the log of writes names them, and those
    // appended since.
    const std::optional<std::set<int>> &scritte = p.sguardo.scritte;
    bool tutto = !scritte || p.schede < m_schede || int(m_numeri.size()) < m_schede;
    if (!tutto) {
        std::set<int> leggere = *scritte;
        tutto = !leggere.empty() && *leggere.rbegin() > p.schede;
        for (int n = m_schede + 1; n <= p.schede; ++n)
            leggere.insert(n);
        // The last document read keeps its number unless a write says
        // otherwise: one that changed unnoted is an archive or a log written
        // by other means. It is read with the records beside it.
        const bool ultimo = m_schede > 0 && !leggere.count(m_schede);
        if (ultimo)
            leggere.insert(m_schede);
        std::map<int, std::pair<QString, QString>> letti;
        if (!tutto)
            leggiSchede(archivio, leggere, [&](int n, const char *r) { letti[n] = AnnoNumero(r); });
        if (!tutto && ultimo && letti[m_schede] != m_numeri[std::size_t(m_schede - 1)])
            tutto = true;
        if (!tutto) {
            m_numeri.resize(std::size_t(p.schede));
            for (auto &[n, numero] : letti)
                m_numeri[std::size_t(n - 1)] = std::move(numero);
        }
    }
    if (tutto)
        leggiTutto(archivio);
    m_archivio = archivio;
    m_schede = p.schede;
    m_punto = p.sguardo.punto;
}

void NumeriDocumenti::leggiSchede(const QString &archivio, const std::set<int> &schede,
                                  const std::function<void(int n, const char *record)> &ciascuna) const
{
    // Records one after the other in one read: each read crosses the network
    // on a shared folder.
    const ArchiveFile a(archivio, m_num.dimensione);
    for (auto i = schede.begin(); i != schede.end();) {
        const int da = *i;
        int fine = da;
        while (++i != schede.end() && *i == fine + 1)
            ++fine;
        const QByteArray b = a.Read(da, fine - da + 1);
        for (int n = da; n <= fine; ++n)
            ciascuna(n, b.constData() + qsizetype(n - da) * m_num.dimensione);
    }
}

bool NumeriDocumenti::Leggi(Attesa attesa) { return leggi(attesa, false); }

bool NumeriDocumenti::Prepara() { return leggi(Attesa::DelBlocco(), true); }

bool NumeriDocumenti::leggi(Attesa attesa, bool prepara)
{
    // Where the archive and its log of writes stand, seen with the archive
    // held; what is noted later is read by the next use.
    const QString archivio = m_num.archivio();
    Punto p;
    if (!ArchiveFile(archivio, m_num.dimensione).Tenendo([&] { p = punto(archivio); }, attesa))
        return false;
    if (p.sguardo.altroFormato)
        AvvisaLogNonScritto(archivio, LogNonScritto::AltroFormato);
    if (prepara && TempiAlSecondo(p.sguardo.punto))
        return true;
    if (auto f = std::exchange(primaDiLeggere, {}))
        f();
    {
        const LetturaSenzaAttesa senzaAttesa;
        aggiorna(archivio, p);
    }
    if (auto f = std::exchange(dopoLettura, {}))
        f();
    return true;
}

void NumeriDocumenti::Aggiorna()
{
    const QString archivio = m_num.archivio();
    aggiorna(archivio, punto(archivio));
}

NumeriDocumenti NumeriDocumenti::SenzaTenere() const
{
    const LetturaSenzaAttesa senzaAttesa;
    NumeriDocumenti copia = *this;
    const QString archivio = m_num.archivio();
    const Punto p = copia.punto(archivio, false);
    if (p.sguardo.altroFormato)
        AvvisaLogNonScritto(archivio, LogNonScritto::AltroFormato);
    copia.aggiorna(archivio, p);
    return copia;
}

bool NumeriDocumenti::Usato(const QString &anno, const QString &numero, int escluso) const
{
    const std::pair cercato{anno, Chiave(numero)};
    for (std::size_t i = 0; i < m_numeri.size(); ++i)
        if (int(i) + 1 != escluso && m_numeri[i] == cercato)
            return true;
    return false;
}

QString NumeriDocumenti::Libero(const QString &anno, const QString &numero) const
{
    std::set<QString> numeri;
    for (const auto &[a, n] : m_numeri)
        if (a == anno)
            numeri.insert(n);
    bool ok = false;
    qlonglong n = Chiave(numero).toLongLong(&ok);
    if (!ok)
        n = 0;
    do
        ++n;
    while (numeri.count(QString::number(n)));
    const QString testo = QString::number(n);
    return testo.size() < m_num.cifre ? Destra(QString(m_num.cifre, u'0') + testo, m_num.cifre) : testo;
}

// ---- a new document ------------------------------------------------------------

QString NumeroNuovoDocumento(QLabel *lblInizio, QLabel *lblPosizione, NumeriDocumenti &numeri, const QString &anno,
                             const std::function<void()> &pulisci)
{
    const NumerazioneDocumento &numerazione = numeri.Numerazione();
    // A new card from the start: a Nuovo that cannot propose leaves no stored
    // document on it for a Salva to write over.
    lblPosizione->clear();
    lblInizio->setText(InizioNumerazione(numerazione.tag));
    // A proposal needs no hold: another workstation's does not keep it
    // waiting, and what is read without it serves this proposal alone.
    std::optional<NumeriDocumenti> senzaTenere;
    if (!numeri.Leggi(kAttesaProposta))
        senzaTenere = numeri.SenzaTenere();
    const NumeriDocumenti &letti = senzaTenere ? *senzaTenere : numeri;
    pulisci();
    const auto numero = ProssimoNumero(lblInizio->text(), letti.Schede());
    if (!numero)
        throw EInOutError("numbering start");
    if (letti.Usato(anno, *numero))
        return letti.Libero(anno, *numero);
    return numero->size() < numerazione.cifre ? Destra(QString(numerazione.cifre, u'0') + *numero, numerazione.cifre)
                                              : *numero;
}

// ---- the check of a save ---------------------------------------------------------

void ControlloNumero::Prepara(const QByteArray &record, int n)
{
    m_archiviato.reset();
    // A stored document that keeps its number and year needs no reading;
    // should another workstation have changed them meanwhile, Doppio reads
    // what changed.
    const NumerazioneDocumento &num = m_numeri.Numerazione();
    if (n > 0
        && m_numeri.AnnoNumero(ArchiveFile(num.archivio(), num.dimensione).Read(n).constData())
               == m_numeri.AnnoNumero(record.constData()))
        return;
    if (!m_numeri.Prepara())
        throw InUso(num.archivio());
}

bool ControlloNumero::Doppio(const QByteArray &record, int n, const QByteArray &archiviata)
{
    if (n > 0) {
        m_archiviato = m_numeri.Numerazione().numero->get(archiviata.constData());
        if (m_numeri.AnnoNumero(archiviata.constData()) == m_numeri.AnnoNumero(record.constData()))
            return false;
    }
    m_numeri.Aggiorna();
    const auto [anno, numero] = m_numeri.AnnoNumero(record.constData());
    return m_numeri.Usato(anno, numero, n);
}

bool ControlloNumero::Conferma(const QByteArray &record)
{
    const NumerazioneDocumento &num = m_numeri.Numerazione();
    const QString numero = Trim(num.numero->get(record.constData()));
    const QString anno = num.anno(record.constData());
    if (MessageDlg(QStringLiteral("Attenzione: in archivio c'è già %4 numero %1 dell'anno %2.\n\r\n\r"
                                  "Il primo numero libero è %3. Salvare comunque %5 con il numero %1?")
                       .arg(numero, anno, m_numeri.Libero(anno, numero), num.un, num.il),
                   TMsgDlgType::mtConfirmation, mbYes | mbNo | mbDefaultNo)
        == mrYes)
        return true;
    // The number changes only when the user says so: a stored document shows
    // its own again.
    if (m_archiviato)
        m_campo->setText(*m_archiviato);
    m_campo->setFocus();
    return false;
}
