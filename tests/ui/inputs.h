#pragma once
// The window's 29 inputs in the order Tab moves through them, for the tests that walk them,
// and the lists and text boxes among them.

#include <QStringList>

// One panel a line.
// clang-format off
inline const QStringList kInputsInTabOrder{
    "stok1", "d1", "miktar1", "birim1", "fiyat1", "testere1", "adet1",
    "stok2", "d2", "miktar2", "birim2", "fiyat2", "testere2", "adet2",
    "stok3", "d3", "miktar3", "birim3", "fiyat3", "testere3", "adet3",
    "stok4", "d4", "d5", "miktar4", "birim4", "fiyat4", "testere4", "adet4",
};
// clang-format on

inline const QStringList kLists{"stok1", "birim1", "testere1", "stok2", "birim2", "testere2",
                                "stok3", "birim3", "testere3", "stok4", "birim4", "testere4"};

// The 17 text boxes, in tab order.
inline const QStringList kTextBoxes = [] {
    QStringList boxes;
    for (const QString& name : kInputsInTabOrder)
        if (!kLists.contains(name))
            boxes << name;
    return boxes;
}();
