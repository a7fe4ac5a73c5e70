#pragma once
// The rollback file of a record archive, "<archive>.ripristino": a header
// (record number and a check of it), the record's old bytes and a checksum of all,
// written and synced before an overwrite touches the record and ended once the
// new bytes are on disk. Ended is removed or, in a folder where files can be
// created but not removed, emptied in place: an empty one is nothing to play
// back. One shorter than its full length was cut before its overwrite began and
// is dropped; one of full length whose check fails is kept as a copy.
#include <QByteArray>
#include <QString>
#include <functional>

class RandomAccessFile;

// What a reading of an archive found left by a change that did not end.
struct Ripristinato {
    QString archivio;
    int scheda = 0; // 0 when the damaged file names no record the archive has, or one no check covers
    // Empty: the record was put back as it was before the change. Otherwise the
    // rollback file failed its check and was kept here: the record may be damaged.
    QString copia;
};
// Whom the archives report it to, on the thread that read (set once at start-up).
void SetAvvisoRipristino(std::function<void(const Ripristinato &)> avviso);

// Writes the rollback file of record n, whose bytes are vecchio, to disk.
// Throws EInOutError (EDiscoPieno), leaving no rollback file to play back.
void ScriviRipristino(const QString &archivio, int n, const QByteArray &vecchio);
// Ends the rollback file after its overwrite; false when it can be neither
// removed nor emptied.
bool ChiudiRipristino(const QString &archivio);
// Plays back a rollback file left behind, the archive held by f. A disk too
// full for it is EDiscoPieno, of a reading when RipristinaSeLasciato plays it back.
void RipristinaSottoBlocco(const RandomAccessFile &f, const QString &archivio, int size);
// The same, taking the archive's hold for it; none is taken when there is
// nothing to play back. A hold that waits too long is EArchivioInUso of a
// reading; within a LetturaSenzaAttesa, no hold waits.
void RipristinaSeLasciato(const QString &archivio, int size);

// While one lives, the readings of archives on this thread wait for no change
// another workstation has under way: a rollback file whose archive another
// workstation holds is left to it, and the archive read as it stands, the
// record under change old or new as it is then; one nobody holds is played
// back as ever. For readings that nothing keeps, or that are read again once
// that change is noted.
class LetturaSenzaAttesa {
public:
    LetturaSenzaAttesa();
    ~LetturaSenzaAttesa();
    LetturaSenzaAttesa(const LetturaSenzaAttesa &) = delete;
    LetturaSenzaAttesa &operator=(const LetturaSenzaAttesa &) = delete;
};

// Runs while an overwrite has its rollback file on disk, with the archive
// held: once the file is written, before the record is (scritta false), and
// before the file is ended, the record written (scritta true; or put back
// after a failure) (tests only: another workstation's change held up inside
// its write).
void SetRipristinoSulDisco(std::function<void(bool scritta)> f);
