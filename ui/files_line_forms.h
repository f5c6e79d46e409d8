// The forms of a files list's [FILES] lines, where they are known. An entry
// read from a script keeps the form its line had, wherever it moves in the
// list, until its text changes; an entry the user adds or changes has none,
// and is judged on disk when the script is saved.
//
// The forms of the entries read are kept by text: a hash of each shown text
// with its form, in one sorted table of 8 bytes an entry. The entries hold
// nothing themselves: a data role on each of a million entries would cost
// about as much as the entries' texts. Where the table would answer wrongly,
// an entry carries its own form in a data role: an entry added or changed
// whose text's hash is in the table (its form is not known), and an entry
// read whose hash other entries read share with another form. So the table
// answers only for entries read and not changed, and for those rightly,
// whatever the hash.
//
// The table is made when it is first asked, or before the list first
// changes, not while a script is being opened: until then the texts and
// forms read are only held (the texts shared with the list's own).
#pragma once

#include <QObject>
#include <QStringList>

#include <cstdint>
#include <vector>

#include "script/files_line_form.h"

class QListWidget;
class QListWidgetItem;

class FilesLineForms : public QObject {
    Q_OBJECT

public:
    // Follows the list's entries from now on: made once for the list.
    explicit FilesLineForms(QListWidget* list);

    // The list has just been filled with `texts`, the entries read from a
    // script, in order: they take `forms` (form i for entry i; not known
    // where a form is not known or missing).
    void Keep(const QStringList& texts, std::vector<script::FilesLineForm> forms);

    // The form of one entry of the list, and of every entry, in order.
    script::FilesLineForm Of(const QListWidgetItem* item) const;
    std::vector<script::FilesLineForm> All() const;

    // The forms that follow `list`, if any.
    static const FilesLineForms* Of(const QListWidget* list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A text's hash in the high half, its form's code in the low half.
    using Kept = std::uint64_t;

    const Kept* Find(const QString& text) const;
    void NotKnown(int first, int last);
    void SetOwn(QListWidgetItem* item, script::FilesLineForm form) const;
    // Makes the table from the texts and forms held, if any.
    void MakeTable() const;
    void DropHeld();

    QListWidget* list_;
    // Made on the first question (MakeTable), hence mutable.
    mutable std::vector<Kept> kept_;  // sorted; no hash twice
    mutable bool ownForms_ = false;   // some entries carry forms of their own
    // What Keep was given, until the table is made from it.
    mutable QStringList heldTexts_;
    mutable std::vector<script::FilesLineForm> heldForms_;
    mutable bool held_ = false;
};
