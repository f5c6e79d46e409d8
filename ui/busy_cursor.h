// The busy cursor over the whole program while a command works through many
// entries.
#pragma once

#include <QGuiApplication>

// Shows the busy cursor for the life of the object. It goes back when the
// object goes, however the scope is left, an error included; so an error
// caught outside that scope is shown under the ordinary cursor.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }

    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
