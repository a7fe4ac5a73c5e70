#include "platform/Ambiente.h"
#include "platform/Stile.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QThreadPool>
#include <QTranslator>
#include <vector>

namespace {

struct Sostituto {
    const char *family;
    QStringList installed;
};

const std::vector<Sostituto> &sostituti()
{
    // Liberation keeps the metrics of Courier New and Arial; DejaVu Sans is
    // drawn after Verdana, and its condensed face comes close to Tahoma.
    static const std::vector<Sostituto> s = {
        {"Courier New", {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")}},
        {"Tahoma", {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")}},
        {"Verdana", {QStringLiteral("DejaVu Sans")}},
        {"Arial", {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
        {"Times New Roman", {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")}},
    };
    return s;
}

} // namespace

bool CaricaTraduzioneQt()
{
    static QTranslator *traduzione = nullptr;
    if (traduzione)
        return true;
    auto *t = new QTranslator(qApp);
    if (!t->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qt"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    traduzione = t;
    return true;
}

QStringList SostitutiDi(const QString &family)
{
    for (const auto &s : sostituti())
        if (family.compare(QLatin1String(s.family), Qt::CaseInsensitive) == 0)
            return s.installed;
    return {};
}

void SostituisciCaratteri()
{
    for (const auto &s : sostituti())
        QFont::insertSubstitutions(QString::fromLatin1(s.family), s.installed);
}

void PreparaQt()
{
    // Qt's painting splits the fill of a large area across the global thread
    // pool; waking a thread for each part costs more than the part, and on a
    // busy machine the paint waits for threads scheduled late. One worker.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QApplication::setStyle(StileProgramma());
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    SostituisciCaratteri();
    CaricaTraduzioneQt();
}
