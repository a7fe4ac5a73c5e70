#pragma once
// The first use of a long list, readied before the user asks for it. On the
// virtual machines the program runs on, a fresh 4 KB page costs 2-15
// microseconds and a file not read yet waits for the disk: whatever the first
// search would make or fault in while the user waits is made earlier, at one
// of these moments, in the order the user meets them.
//
// 1. Process start (AvvioProcesso): the heap grows in steps of kPassoHeap,
//    asked for in huge pages, and every thread takes its blocks under the
//    heap's mapping threshold from it. The first search of 100,000 customers
//    after start-up faulted 7,500 pages of 4 KB in 150-370 ms, 25 huge ones in 60-240 ms.
// 2. Application start (AvvioApplicazione): the threads that share long work,
//    each with its read buffer and list-line buffer written; free areas keep
//    kTenuta bytes of pages. A thread's first read into a fresh buffer took
//    1-7 ms instead of 0.1 ms, its first records as long again.
// 3. The login (Accesso): each read buffer written again, and the busy cursor
//    made. A library's fork since start-up leaves every page write-protected,
//    a fault each on the first list; the first busy cursor reads its theme from disk.
// 4. A search dialog shown (RicercaMostrata): its archive read from the disk
//    into memory, and the places and keys of its list faulted in with room for
//    the first texts (kPrimiTesti), while the filters are typed. The texts of
//    a filtered list, about 13,000 lines, fit there.
// 5. "Cerca" pressed with no filter in use (CercaPremuto): room for the text of
//    every record (kTestoRiga each), which such a search lists, while the button is held.
// 6. The area pool, between them: a list taken while a preparation of moment
//    4 or 5 runs waits for it (AreaBlocchi::Prendi) and takes its pages, not a
//    new area it would fault in itself; the pool keeps two free areas, each
//    with its first kTenuta bytes of pages for the next list, at most kMassimo
//    of them readied.
#include <QString>

#include <cstddef>

namespace PrimoUso {

// The step the heap grows in: every form of the program fits in the first.
inline constexpr std::size_t kPassoHeap = std::size_t(256) << 20;
// The bytes from its start whose pages a free area keeps for the next list.
inline constexpr std::size_t kTenuta = std::size_t(64) << 20;
// About the bytes of a line's text.
inline constexpr std::size_t kTestoRiga = 160;
// The room readied for the first texts of a list while its filters are typed.
inline constexpr std::size_t kPrimiTesti = std::size_t(2) << 20;
// The most bytes readied for one list.
inline constexpr std::size_t kMassimo = std::size_t(16) << 20;
static_assert(kMassimo <= kTenuta, "a free area keeps every page readied for the next list");

// Sizes kept beside their mechanisms in platform, which includes nothing of
// common; PrimoUso.cpp checks them against the figures given here.
// - The heap's mapping threshold, kBloccoMappato (platform/system/Memoria.h), 32 MB:
//   a long list's lines and keys come from the huge-page heap, not from new
//   mappings faulted in page by page at each use; the last buffer freed from
//   that size up is kept for the next one.
// - Its arenas, kAreneHeap (platform/system/Processo.h), one: the threads that read
//   a long list together take their blocks from that heap too, not from heaps
//   of their own in small pages.
// - The free areas the pool keeps, AreaBlocchi::kAreeTenute (platform/system/Memoria.h),
//   two: a list is read while the one it replaces is still shown.

// First in main, before Qt.
void AvvioProcesso();
// Once the application exists, before its first window.
void AvvioApplicazione();
// Once the password is confirmed, while the user opens a form.
void Accesso();
// A search dialog over the archive at archivio, of records of dimensione
// bytes, shown; tuttiITesti where its search lists every record whatever the
// user types (it has no filter). Nothing where one thread reads the archive.
void RicercaMostrata(const QString &archivio, int dimensione, bool tuttiITesti);
// "Cerca" of that dialog pressed with no filter in use.
void CercaPremuto(const QString &archivio, int dimensione);

} // namespace PrimoUso
