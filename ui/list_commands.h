// The commands that edit a list of entries without regard to what the
// entries mean. Entries are opaque texts: nothing is trimmed or checked.
#pragma once

class QListWidget;

namespace list_commands {

// Set (true) on a list while a command takes entries out and puts them back
// in another order or with others gone: rows removed and inserted meanwhile
// are entries the list held, moved whole, not entries removed for good or
// entries added. Watchers that follow entries read it.
inline constexpr char MovingEntriesProperty[] = "movingEntries";

// Asks for an entry ("manually entry" / "Your entry") and appends it unless empty.
void AddByHand(QListWidget* list);

// Asks, for each selected entry in order, for its new text ("Change entry" /
// "Change the entry", the current text as default) and writes it back in
// place; the entry stays where and as selected as it was.
void ChangeSelected(QListWidget* list);

// Removes the selected entries; the others keep their order. Afterwards no
// entry is selected and there is no current entry.
void DeleteSelected(QListWidget* list);

// Removes every entry.
void Clear(QListWidget* list);

}  // namespace list_commands
