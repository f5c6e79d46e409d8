// A popup menu that gives its items access letters each time it opens.
#pragma once

#include <QMenu>

class PopupMenu : public QMenu {
    Q_OBJECT

public:
    explicit PopupMenu(QWidget* parent = nullptr);
};

// Marks one letter or digit of each item's text as its access key, unique
// within the menu: the first free one that starts a word, else the first
// free one anywhere.
void AssignAccessKeys(QMenu* menu);

// An item's text without access-key markers.
QString PlainCaption(const QString& text);
