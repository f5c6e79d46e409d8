/*
 * Gives a menu fresh access keys each time it is about to show, so items added or retitled since
 * the last opening are covered too.
 */
#include "ui/popup_menu.h"

#include <QSet>

PopupMenu::PopupMenu(QWidget* parent) : QMenu(parent)
{
    connect(this, &QMenu::aboutToShow, this, [this] { AssignAccessKeys(this); });
}

QString PlainCaption(const QString& text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The character after a marker is taken as it stands, so "&&" gives one "&"; a lone "&" at
        // the very end stays.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        plain += text[i];
    }
    return plain;
}

namespace {

qsizetype ChooseAccessKey(const QString& caption, const QSet<QChar>& taken)
{
    auto isFree = [&](qsizetype i) {
        return caption[i].isLetterOrNumber() && !taken.contains(caption[i].toUpper());
    };
    // With O taken, "Open File" gets F at index 5; with F taken too, the second loop finds the p
    // at index 1.
    for (qsizetype i = 0; i < caption.size(); ++i)
        if ((i == 0 || caption[i - 1].isSpace()) && isFree(i))
            return i;
    for (qsizetype i = 0; i < caption.size(); ++i)
        if (isFree(i))
            return i;
    return -1;
}

}  // namespace

void AssignAccessKeys(QMenu* menu)
{
    QSet<QChar> taken;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const QString caption = PlainCaption(action->text());
        const qsizetype key = ChooseAccessKey(caption, taken);
        QString marked = caption;
        if (key >= 0) {
            // Stored in upper case, as isFree looks it up, so "s" and "S" clash.
            taken.insert(caption[key].toUpper());
            marked.insert(key, QLatin1Char('&'));
        }
        if (marked != action->text())
            action->setText(marked);
    }
}
