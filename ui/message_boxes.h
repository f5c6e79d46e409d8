// The About box, the report boxes, questions and the standard error box.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// An information box with a single OK button, modal to `owner`. It shows its
// lines as given, each on one line, however wide.
void ShowInformationBox(QWidget* owner, const QString& title, const QString& text);

// The same for a report of any length: the box stays within the screen and
// its lines wrap, within a word where a word is wider than the box.
void ShowReportBox(QWidget* owner, const QString& title, const QString& text);

// A question, modal to `owner`, with the application's title as caption, a
// warning icon and the standard `buttons` (Discard reads "Don't Save"):
// the button the user chose, or `escape` when the box was closed without
// one. Its lines wrap as a report box's do.
QMessageBox::StandardButton AskQuestion(QWidget* owner, const QString& text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton,
                                        QMessageBox::StandardButton escape);

// The standard error box: `message` with a full stop appended when its last
// character sorts after the full stop, `title` as caption, an error icon
// and an OK button.
void ShowErrorBox(const QString& title, const QString& message);

QString WithFullStop(const QString& message);

// The caption of the error box and the task bar: the program file's name up
// to its first dot, every letter after the first in lower case.
QString TitleFromProgramFileName(const QString& fileName);
QString ApplicationTitle();

// Shows an error that ended a command in the standard error box.
void ShowException(const QString& message);
