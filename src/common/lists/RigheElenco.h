#pragma once
// The lines of a list: gathered from an archive in stretches at once, kept
// one after the other in few buffers.
#include "common/lists/MisuraRighe.h"
#include "common/text/ChiaveRiga.h"
#include "common/text/Cp1252.h"
#include "platform/system/Memoria.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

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
    // The records of the archive at percorso when several threads read a
    // list of it, each line's place, key and text then taken from an area
    // (AreaBlocchi); 0 when one thread reads it, from the heap.
    static std::size_t RigheInArea(const QString &percorso, int dimensione);
    // The bytes of a line's place and key, which come first in its area.
    static constexpr std::size_t BytePostoEChiave();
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
        std::uint32_t inizio; // characters from the start of its buffer
        std::uint32_t lunghezza;
        int record;
        int blocco; // the buffer of its text
    };
    using Righe = std::vector<Riga, SenzaAzzerareInArea<Riga>>;
    // The buffers of the lines' texts, each line copied into the last one.
    // They hold the texts' Windows-1252 bytes, or their decoded characters
    // (UTF-16) once a line has a character Windows-1252 lacks: both at the
    // same places, counted in characters.
    struct Testi {
        Testi();
        std::vector<BloccoByte> blocchi;
        // Where new buffers are taken from, when not from the heap.
        std::shared_ptr<AreaBlocchi> area;
        bool decodificate = false;
        // The characters of every line copied.
        qsizetype caratteri = 0;
        // Copies testo into the last buffer, righe lines copied so far and
        // attese lines expected in all; returns its start and its buffer.
        std::pair<std::uint32_t, int> Copia(QStringView testo, std::size_t attese, std::size_t righe);
        // Every buffer turned into decoded texts, at the same places.
        void Decodifica();
        // Whether every buffer holds printable ASCII only.
        bool SoloAscii() const;
        inline TestoCp1252 Byte(int blocco, std::uint32_t inizio, std::uint32_t n) const;
        inline QStringView Decodificata(int blocco, std::uint32_t inizio, std::uint32_t n) const;
        QString Testo(int blocco, std::uint32_t inizio, std::uint32_t n) const;
        // The characters outside printable Latin-1 (simd::FuoriLatino).
        void FuoriLatino(int blocco, std::uint32_t inizio, std::uint32_t n, QString &out) const;
    };
    // A stretch of lines gathered apart, into its own room of the places and
    // keys of the whole list: lines from inizio on, up to fine. Its buffers
    // are its own until the parts are joined; then buffer k of part p is
    // buffer p + k * parti of the list, and each line says so from the start.
    struct Parte {
        Testi testi;
        Riga *posti;
        dettaglio::ChiaveRiga *chiavi;
        std::size_t inizio, fine, righe = 0;
        int numero, parti;
        std::vector<PiuLunghe> piuLunghe;
        // The longest lines, found as the lines come, while they are in the cache.
        RaccoltaPiuLunghe raccolta;
        // The line of record, the visti-th record of the stretch.
        void Aggiungi(QStringView testo, int record, std::size_t visti);
        void TrovaPiuLunghe();
    };
    // The keys of n lines set again from their decoded texts; line i's
    // buffer is buffer (blocco - numero) / parti of testi.
    static void RifaiChiavi(const Testi &testi, const Riga *posti, dettaglio::ChiaveRiga *chiavi, std::size_t n,
                            int numero, int parti);
    // Defined where the buffers are known (RigheElencoInterno.h): a line's
    // bytes, while the texts are kept so, else its decoded text.
    inline TestoCp1252 Byte(const Riga &r) const;
    inline QStringView Decodificata(const Riga &r) const;
    QString Testo(const Riga &r) const;
    void FuoriLatino(const Riga &r, QString &out) const { m_testi.FuoriLatino(r.blocco, r.inizio, r.lunghezza, out); }
    // Copies a text into the last buffer.
    Riga Copia(QStringView testo, int record);
    // Rooms for righe lines, cut in parti stretches at inizio(parte); the
    // places, keys and texts taken from area when one is given.
    static std::vector<Parte> Stanze(RigheElenco &lista, std::size_t righe, int parti,
                                     const std::function<std::size_t(int parte)> &inizio,
                                     const std::shared_ptr<AreaBlocchi> &area = {});
    // The parts, each in its room of this list's places and keys, made one
    // list in their order: each part's lines move down to follow the lines
    // before, their buffers become the list's.
    void Componi(std::vector<Parte> parti);
    // The lines of an archive read in stretches: tratti(n) is told first how
    // many stretches there are, then riga(tratto, record, numero) runs for
    // every record, those of a stretch in archive order, on the thread that
    // reads it. Stretch 0 is the first of the archive, and each one follows
    // the one before.
    template <class F>
    static RigheElenco InTratti(const QString &percorso, int dimensione, const std::function<void(int tratti)> &tratti,
                                F &&riga);

    Testi m_testi;
    // The places and order keys of the lines, in the order they were added.
    Righe m_righe;
    dettaglio::Chiavi m_chiavi;
    std::size_t m_attese = 0;
    // Found by TrovaPiuLunghe, one for each part joined, until the list takes the lines.
    std::vector<PiuLunghe> m_piuLunghe;
};

constexpr std::size_t RigheElenco::BytePostoEChiave() { return sizeof(Riga) + sizeof(dettaglio::ChiaveRiga); }
