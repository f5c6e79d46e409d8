// Choosing many files at once in Qt's own (widget) file dialog.
//
// The dialog answers a change of the selection in its list of files by
// writing every chosen file's name, quoted, into its file name field, and
// the field's change as if a person had typed the names: each is looked up
// in the folder's list again, to select it, and once more, to enable Open.
// When it does not write the field (the field has the focus), it still looks
// up every chosen name to enable Open. Every lookup is a linear search of
// the folder's entries: choosing all of 100,000 files takes most of an hour.
//
// A selection of several entries is answered here without those lookups:
// each selected entry comes from the folder's list, so it exists and is
// selected already. The field gets the same text the dialog writes, and
// Open is enabled, as the dialog enables it for names that all exist; its
// label stays, as an open dialog shows "Open" for files and folders alike.
// A selection of one entry or none, and text a person types into the field,
// are answered by the dialog itself.
#pragma once

class QFileDialog;

// Takes over the dialog's answers to its selection and its file name field,
// where the dialog shows Qt's widgets, opens files, and makes those answers
// as described above; any other dialog (the system's own, a save dialog,
// another layout) is left alone. Returns whether it took them over.
bool AnswerSelectionsWithoutLookups(QFileDialog& dialog);
