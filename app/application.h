// The application object: runs the event loop and shows every error that
// leaves a command in the standard error box, after which the loop goes on.
#pragma once

#include <QApplication>

class ZebrixApplication : public QApplication {
    Q_OBJECT

public:
    ZebrixApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The caption of the error box and the task bar: the program file's name
    // up to its first dot, every letter after the first in lower case.
    QString Title() const;

    void ShowException(const QString& message) const;
};

QString TitleFromProgramFileName(const QString& fileName);
