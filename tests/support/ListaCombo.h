#pragma once
// The ways a user opens a combo's list: F4, Alt+Down, a click on its arrow.
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <functional>
#include <utility>
#include <vector>

inline std::vector<std::pair<const char *, std::function<void(QComboBox *)>>> ModiAprireLista()
{
    return {
        {"F4", [](QComboBox *c) { QTest::keyClick(c, Qt::Key_F4); }},
        {"Alt+Down", [](QComboBox *c) { QTest::keyClick(c, Qt::Key_Down, Qt::AltModifier); }},
        {"click on the arrow", [](QComboBox *c) {
             QStyleOptionComboBox opt;
             opt.initFrom(c);
             opt.editable = true;
             const QRect freccia = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, c);
             QTest::mouseClick(c, Qt::LeftButton, {}, freccia.center());
         }},
    };
}
