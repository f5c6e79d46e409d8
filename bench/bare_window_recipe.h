// The bare window that start-up and memory are set against: the program's
// window with every widget it names replaced by the nearest standard Qt
// widget (a SingleLineEdit a QLineEdit, an EntryListBox a QListWidget, ...)
// with the same parent, place and caption. Qt's own inner widgets
// (viewports, scroll bars, the combo box's line edit) come with them, so both
// windows count about the same widgets. It has none of the window's own
// work: no stored-layout loading, no handlers, no dialog components, no list
// contents, the default font.
//
// The recipe is read off a real window once and can be saved to a file, so
// that a separate process (bare_window) builds the same window without
// linking the program's code.
#pragma once

#include <QMargins>
#include <QSize>
#include <QString>
#include <QVariantMap>

#include <vector>

class QWidget;

struct BarePiece {
    QByteArray kind;         // the standard class, "QLineEdit"
    int parent = -1;         // index of the parent piece; -1: the window itself
    QVariantMap properties;  // geometry, caption, ... where the kind has them
    QString comboText;
    bool hidden = false;
    bool inWindowLayout = false;
};

struct BareRecipe {
    QSize size;
    QString title;
    QMargins margins;
    int spacing = 0;
    std::vector<BarePiece> pieces;
};

BareRecipe ReadRecipe(const QWidget& window);
QWidget* BuildBareWindow(const BareRecipe& recipe);

bool SaveRecipe(const BareRecipe& recipe, const QString& fileName);
bool LoadRecipe(BareRecipe& recipe, const QString& fileName);
