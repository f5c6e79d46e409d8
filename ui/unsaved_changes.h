// Whether the settings a window holds differ from those it last took as
// saved (the script last opened or saved, or the settings it started with).
#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <utility>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;

// Settings are compared by value, not counted by keystrokes: a letter typed
// and deleted again is no change, nor is an entry added and removed again.
//
// A change to a field or a box compares the fields, boxes and file names
// only, a few texts: typing costs the same beside a list of a million
// entries as beside an empty one. A list is compared only after it has
// changed. Entries changed in place are compared one by one while the rows
// that differ are known; entries added, removed or moved are compared by
// the list's length first and, where it is as it was, entry by entry from
// both ends, stopping at the first difference: only a list that is back as
// it was, or differs only in its middle, is read whole. Changes are compared
// once the events already queued have run, one comparison for any number of
// changes in a row; Differ() compares at once.
class UnsavedChanges : public QObject {
    Q_OBJECT

public:
    // Where the settings are held: a text field, a check box or a list for
    // each, or a text outside the window that changes only along with one
    // of the boxes (a page's file name).
    struct Settings {
        QList<QLineEdit*> fields;
        QList<QCheckBox*> boxes;
        QList<QListWidget*> lists;
        std::vector<const QString*> texts;
    };

    // Watches the settings; takes them as they stand as saved.
    UnsavedChanges(const Settings& settings, QObject* parent);

    // The texts some lists show, each list with its texts in order, where
    // they are at hand (a list just filled): those lists are not read back.
    using ShownTexts = std::vector<std::pair<const QListWidget*, QStringList>>;

    // The settings as they stand now are the ones saved.
    void TakeAsSaved(const ShownTexts& shown = {});

    // Whether the settings differ from those taken as saved, now.
    bool Differ();

signals:
    // The answer of Differ() has changed.
    void Changed(bool differ);

private:
    struct List {
        QListWidget* list = nullptr;
        QStringList saved;
        // Since the list was last compared: entries added, removed or
        // moved, and the rows whose text changed in place.
        bool reshaped = false;
        int firstChanged = 0;
        int lastChanged = -1;
        // As last compared: whether the length differs; if not, whether the
        // rows that differ are known, and which they are, or else whether
        // any differs.
        bool lengthDiffers = false;
        bool rowsKnown = true;
        QSet<int> differingRows;
        bool someRowDiffers = false;

        bool Differs() const
        {
            return lengthDiffers || (rowsKnown ? !differingRows.isEmpty() : someRowDiffers);
        }
    };

    void Schedule();
    void Compare();
    static void CompareList(List& list);
    static bool SomeRowDiffers(const List& list);
    QStringList Texts() const;
    QList<bool> Ticks() const;

    QList<QLineEdit*> fields_;
    QList<QCheckBox*> boxes_;
    std::vector<const QString*> texts_;
    std::vector<List> lists_;
    QStringList savedTexts_;  // the fields' texts, then the other texts
    QList<bool> savedTicks_;
    bool differ_ = false;
    bool scheduled_ = false;
};
