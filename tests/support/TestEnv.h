#pragma once
// A fresh program folder and the scripted user interface for each test.
#include "support/FormsProva.h"
#include "support/ScriptedUi.h"
#include "support/Stampa.h"

#include <QString>
#include <functional>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>
#include <QStringList>

class TestEnv : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A path inside the program folder.
    QString path(const QString &name) const;
    ScriptedUi &ui() { return m_scope->ui(); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedUiScope> m_scope;
};

// As TestEnv, with the forms of Forms() created in order before the test and
// destroyed in the reverse order after it.
class FormsEnv : public TestEnv {
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        m_forms = Forms();
        CreaFormsProva(m_forms);
    }
    void TearDown() override
    {
        DistruggiFormsProva(m_forms);
        m_forms.clear();
        TestEnv::TearDown();
    }
    // The forms of the test program, defined by its main: where it links the shell,
    // every form of the program as start-up creates them; otherwise its kFormsProva.
    // A test of a few forms names them instead; in a program that links the shell
    // the hooks and pickers are those start-up sets, set again before each test.
    virtual std::vector<FormProva> Forms() const;

private:
    std::vector<FormProva> m_forms;
};

QByteArray ReadBytes(const QString &path);
void WriteBytes(const QString &path, const QByteArray &bytes);
// The text of a PDF, through pdftotext (layout kept).
QString PdfText(const QString &path);
// The document information of a PDF, through pdfinfo.
QString PdfInfoText(const QString &path);
// The text of each page of a PDF, as many as its document information counts.
QStringList PdfPagine(const QString &path);
// The title of a PDF's document information: a print job's document name.
QString PdfTitolo(const QString &path);
// The sizes of the pictures of a PDF ("297x184"), through pdfimages.
QStringList PdfImmagini(const QString &path);
// Limits the size of files this process may write (0 = no limit); used to make
// writes fail even where permissions do not apply.
void LimitFileSize(qint64 bytes);
// Starts body in a child process, a copy of this one that ends with _exit and
// runs no test teardown; WaitChild gives its exit code, or 128 + the number of
// the signal that ended it. The child's exceptions end it with code 99.
qint64 StartChild(const std::function<int()> &body);
int WaitChild(qint64 child);
inline int RunInChild(const std::function<int()> &body) { return WaitChild(StartChild(body)); }
// The exit code of a child as WaitChild gives it, or -1 once it has run longer
// than ms: it is ended then, so that a wait that lost its bound fails the test
// at once instead of holding it.
int WaitChildWithin(qint64 child, int ms);
// Runs body in a child process that must end within ms, and gives the texts
// it returned; nothing when it did not end in time or threw. The test's
// assertions stay in this process: body returns what they look at.
std::optional<QStringList> RunInChildWithin(int ms, const std::function<QStringList()> &body);
// Another workstation stopped while it holds the file against writes: a child
// process that holds it until StopChild ends it, and for a few seconds at most,
// so that a wait for it that lost its bound ends, and the test fails, in seconds.
// A test whose waits run in a child bounded by RunInChildWithin has it held for
// longer, so that a loaded machine never finds it let go before they wait.
inline constexpr unsigned kTenutaBreve = 4;
inline constexpr unsigned kTenutaLunga = 120;
qint64 HoldInChild(const QString &file, unsigned secondi = kTenutaBreve);
void StopChild(qint64 child);
// A folder where files can be created but not removed, while this lives:
// append-only where the system lets the test make it so, otherwise removals
// refused by the file layer.
class CartellaSenzaRimozioni {
public:
    explicit CartellaSenzaRimozioni(const QString &cartella);
    ~CartellaSenzaRimozioni();
    CartellaSenzaRimozioni(const CartellaSenzaRimozioni &) = delete;
    CartellaSenzaRimozioni &operator=(const CartellaSenzaRimozioni &) = delete;

private:
    QString m_cartella;
    bool m_attributo = false;
};
// In a child process: gives up the administrator's rights, so that file
// permissions apply (nothing to do for an ordinary user). False on failure.
bool DropRoot();
// Types the text key by key, any character (QTest's keyClicks takes Latin-1
// alone): one key press and release for each character, a pair of halves as one.
class QWidget;
void Digita(QWidget *w, const QString &testo);
// The non-empty lines of a text, blanks folded (a PDF read back as rows).
QStringList RigheTesto(const QString &text);
// Compares one row of spreadsheet cells with the expected texts; a failure
// names the row and the column (its header when given).
void ConfrontaRiga(const std::vector<QStringList> &celle, size_t riga, const QStringList &attesi,
                   const QStringList &intestazioni = {});
// The cells of a spreadsheet file as LibreOffice Calc reads them (through a
// UTF-8 CSV conversion). A missing LibreOffice fails the test.
std::vector<QStringList> CelleCalc(const QString &file);
// The same for several files, in the order given, read by one start of the
// office: their names must differ.
std::vector<std::vector<QStringList>> CelleCalc(const QStringList &files);
// The text of a document as LibreOffice Writer reads it (through a UTF-8 text
// conversion). A missing LibreOffice fails the test.
QString TestoWriter(const QString &file);
