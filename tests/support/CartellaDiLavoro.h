#pragma once
// A fresh working folder while it lives, the earlier one given back after: a
// test sees what the program leaves in the folder it was started from.
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <stdexcept>

class CartellaDiLavoro {
public:
    CartellaDiLavoro() : m_prima(QDir::currentPath())
    {
        if (!m_cartella.isValid() || !QDir::setCurrent(m_cartella.path()))
            throw std::runtime_error("no working folder");
    }
    ~CartellaDiLavoro() { QDir::setCurrent(m_prima); }
    CartellaDiLavoro(const CartellaDiLavoro &) = delete;
    CartellaDiLavoro &operator=(const CartellaDiLavoro &) = delete;

    // What the folder holds, hidden files too.
    QStringList Voci() const
    {
        return QDir(m_cartella.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

private:
    QString m_prima;
    QTemporaryDir m_cartella;
};
