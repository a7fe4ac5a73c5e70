#pragma once
// The lines of a list: gathered from an archive in stretches at once, kept
// one after the other in few buffers.
#include "common/lists/MisuraRighe.h"

#include <QString>
#include <QStringView>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class BloccoByte;
struct TestoCp1252;
namespace dettaglio {
struct ChiaveRiga;
}

// A list line and the record (1-based) it was built from.
struct VoceElenco {
    QString testo;
    int record = 0;
};

// Lines gathered for a list: their texts one after the other in one buffer,
// so a long list costs one allocation, not one per line. Lines gathered apart
// (a stretch of the archive each) are joined with their buffers as they are.
// The texts are kept in their Windows-1252 bytes, half the bytes of the
// decoded ones, and decoded when a line is asked for; lines with a character
// Windows-1252 lacks turn every buffer into decoded texts.
class RigheElenco {
public:
    RigheElenco();
    RigheElenco(RigheElenco &&) noexcept;
    RigheElenco &operator=(RigheElenco &&) noexcept;
    ~RigheElenco();

    // About how many lines will come: the buffer is sized on the first line.
    void Riserva(std::size_t righe);
    void Aggiungi(QStringView testo, int record);
    int Count() const { return int(m_righe.size()); }
    // The lines of parti, one part after the other.
    static RigheElenco Unisci(std::vector<RigheElenco> parti);
    // The lines of an archive read in stretches at once (ScorriArchivioInParti):
    // riga(record, numero) gives each record's line, or nothing for a record
    // not listed, on the thread that reads it. Throws as the reading does.
    static RigheElenco DaArchivio(const QString &percorso, int dimensione,
                                  const std::function<std::optional<QString>(const char *record, int numero)> &riga);
    // A line and what it adds to the list's sum.
    struct ConValore {
        QString testo;
        double valore;
    };
    // The same, where each line listed adds a value: the values are summed in
    // archive order into somma, so the sum rounds alike however the archive
    // is cut into stretches.
    static RigheElenco DaArchivio(const QString &percorso, int dimensione,
                                  const std::function<std::optional<ConValore>(const char *record, int numero)> &riga,
                                  double &somma);
    // Finds the lines with the most characters now, on the calling thread: each
    // part of a list gathered in parts finds its own while its lines are at hand.
    void TrovaPiuLunghe();

private:
    friend class ModelloElenco;
    struct Riga {
        qsizetype inizio;
        qsizetype lunghezza;
        int record;
        int blocco; // the buffer of its text
    };
    // Defined where the buffers are known (RigheElencoInterno.h): a line's
    // bytes, while the texts are kept so, else its decoded text.
    inline TestoCp1252 Byte(const Riga &r) const;
    inline QStringView Decodificata(const Riga &r) const;
    QString Testo(const Riga &r) const;
    // The characters of the line outside printable Latin-1 (simd::FuoriLatino).
    void FuoriLatino(const Riga &r, QString &out) const;
    // Copies a text into the last buffer.
    Riga Copia(QStringView testo, int record);
    // Every buffer turned into decoded texts, at the same places.
    void Decodifica();
    // The lines of an archive read in stretches: tratti(n) is told first how
    // many stretches there are, then riga(tratto, record, numero) runs for
    // every record, those of a stretch in archive order, on the thread that
    // reads it. Stretch 0 is the first of the archive, and each one follows
    // the one before.
    template <class F>
    static RigheElenco InTratti(const QString &percorso, int dimensione, const std::function<void(int tratti)> &tratti,
                                F &&riga);

    std::vector<BloccoByte> m_testi;
    // The buffers hold decoded texts (UTF-16), not bytes.
    bool m_decodificate = false;
    std::vector<Riga> m_righe;
    // The order key of each line, set as it is added; for the list's sort.
    std::vector<dettaglio::ChiaveRiga> m_chiavi;
    std::size_t m_attese = 0;
    // The characters of every line added.
    qsizetype m_caratteri = 0;
    // Found by TrovaPiuLunghe, one for each part joined, until the list takes the lines.
    std::vector<PiuLunghe> m_piuLunghe;
};
