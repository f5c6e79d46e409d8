// The application object: runs the event loop. Commands show their own
// errors (see ui/run_command.h); an error that still reaches the event loop
// is shown in the standard error box too, after which the loop goes on.
#pragma once

#include <QApplication>

class ZebrixApplication : public QApplication {
    Q_OBJECT

public:
    ZebrixApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
