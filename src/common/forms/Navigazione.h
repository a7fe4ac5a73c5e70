#pragma once
// How windows hand over to one another: every module shows the main menu when
// it closes; a sub-menu keeps the user's choice in its hidden lblMemory and
// shows the chosen form when it closes ("avvio" = back to the main menu).
#include "common/controls/Moduli.h"
#include "platform/Form.h"

#include <QLabel>
#include <functional>
#include <vector>


class ClickLabel;

class TSubMenu : public TForm {
    Q_OBJECT
public:
    // A maximised window with a title band, an instruction line, a body for the
    // choices and a bottom band with the help and exit pictures.
    TSubMenu(const QString &caption, const QString &titolo, const QString &istruzioni,
             QWidget *owner = nullptr);
    QLabel *lblMemory;
    QLabel *lblIstruzioni;
    ClickLabel *imgGuida;
    ClickLabel *imgEsci;

public Q_SLOTS:
    void FormShow() override;
    void FormClose() override;
    virtual void imgEsciClick();
    virtual void imgGuidaClick();

protected:
    // Where the choices go.
    QWidget *Corpo() const { return m_corpo; }
    // Title and text of the help window.
    virtual QString TitoloGuida() const = 0;
    virtual QString TestoGuida() const = 0;
    // A choice and the form it shows.
    void AggiungiUscita(const QString &key, std::function<TForm *()> target);
    // Records the choice and closes the sub-menu.
    void Scegli(const QString &key);
    // The contracts sub-menu relies on the main menu to reset its choice.
    bool m_azzeraAllaVisualizzazione = true;

private:
    QWidget *m_corpo;
    std::vector<std::pair<QString, std::function<TForm *()>>> m_uscite;
};

// A module window not yet filled: its caption and its way back to the menu.
class TModulo : public TForm {
    Q_OBJECT
public:
    TModulo(const QString &caption, QWidget *owner = nullptr);
public Q_SLOTS:
    void FormClose() override;
    void cmdEsciClick();
};

// A dialog not yet filled: its caption and its way back to the caller.
class TDialogo : public TForm {
    Q_OBJECT
public:
    TDialogo(const QString &caption, QWidget *owner = nullptr);
public Q_SLOTS:
    void btnChiudiClick();
};
