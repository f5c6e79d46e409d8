/*
 * Puts off the opening of a start script by queuing it as a call on the window.
 */
#include "app/start_script.h"

#include <QMetaObject>

#include "ui/form1.h"

void OpenScriptAtStart(TForm1& window, const QString& fileName)
{
    if (fileName.isEmpty())
        return;
    // The name is captured by value, as the call runs after this function has returned.
    QMetaObject::invokeMethod(&window, [&window, fileName] { window.OpenScriptFile(fileName); },
                              Qt::QueuedConnection);
}
