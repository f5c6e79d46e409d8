#include "app/start_script.h"

#include <QMetaObject>

#include "ui/form1.h"

void OpenScriptFromArguments(TForm1& window, const QStringList& arguments)
{
    if (arguments.size() < 2)
        return;
    const QString fileName = arguments.at(1);
    QMetaObject::invokeMethod(&window, [&window, fileName] { window.OpenScriptFile(fileName); },
                              Qt::QueuedConnection);
}
