/*
 * Walks a window's widget tree into a flat list of pieces, builds plain widgets from that list,
 * and moves it to and from a file. A piece names its parent by index, and Collect appends a named
 * widget before going down into it, so a parent stands before its children. BuildBareWindow needs
 * that order, since it looks the parent up among the widgets made so far. SaveRecipe and
 * LoadRecipe must stream the same fields in the same order and widths.
 */
#include "bench/bare_window_recipe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>

namespace {

using Maker = QWidget* (*)(QWidget* parent);

// A constructor has no address to put in a table, so each kind gets a function that calls it.
template <class W>
QWidget* Make(QWidget* parent)
{
    return new W(parent);
}

// The standard kinds; a widget takes the first one among its classes,
// most derived first.
const std::pair<const char*, Maker> Kinds[] = {
    {"QLabel", Make<QLabel>},           {"QLineEdit", Make<QLineEdit>},
    {"QComboBox", Make<QComboBox>},     {"QCheckBox", Make<QCheckBox>},
    {"QPushButton", Make<QPushButton>}, {"QListWidget", Make<QListWidget>},
    {"QGroupBox", Make<QGroupBox>},     {"QScrollArea", Make<QScrollArea>},
    {"QMenu", Make<QMenu>},             {"QWidget", Make<QWidget>},
};

// The settings a bare widget takes over where its kind has them.
const char* const CopiedProperties[] = {"geometry", "minimumSize", "text",       "title",
                                        "checked",  "editable",    "frameShape", "widgetResizable",
                                        "focusPolicy"};

// The outer loop climbs the class chain, so the table's order does not matter: a QToolButton
// passes QAbstractButton and ends at QWidget.
QByteArray NearestKind(const QMetaObject* type)
{
    for (; type; type = type->superClass())
        for (const auto& kind : Kinds)
            if (qstrcmp(type->className(), kind.first) == 0)
                return kind.first;
    return "QWidget";
}

Maker MakerOf(const QByteArray& kind)
{
    for (const auto& [name, make] : Kinds)
        if (kind == name)
            return make;
    return Make<QWidget>;
}

bool Named(const QWidget* widget)
{
    return !widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_"));
}

// `parentPiece` is the index of the nearest recorded ancestor. An unnamed widget adds no piece but
// hands that index on: a named label in an unnamed holder inside piece 3 gets parent 3. A scroll
// area's viewport is passed over the same way.
void Collect(BareRecipe& recipe, const QWidget& window, const QWidget* widget, int parentPiece)
{
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        int next = parentPiece;
        if (Named(child)) {
            BarePiece piece;
            piece.kind = NearestKind(child->metaObject());
            piece.parent = parentPiece;
            for (const char* name : CopiedProperties) {
                if (child->metaObject()->indexOfProperty(name) < 0)
                    continue;
                QVariant value = child->property(name);
                if (value.metaType().flags() & QMetaType::IsEnumeration)
                    value = value.toInt();  // a file holds enumerations as numbers
                piece.properties.insert(QString::fromLatin1(name), value);
            }
            if (const auto* combo = qobject_cast<const QComboBox*>(child))
                piece.comboText = combo->currentText();
            // A menu is a window of its own, hidden until it pops up, so that state is not
            // recorded.
            piece.hidden = child->isHidden() && !child->isWindow();
            piece.inWindowLayout = window.layout() && window.layout()->indexOf(child) >= 0;
            recipe.pieces.push_back(std::move(piece));
            next = int(recipe.pieces.size()) - 1;
        }
        Collect(recipe, window, child, next);
    }
}

}  // namespace

BareRecipe ReadRecipe(const QWidget& window)
{
    BareRecipe recipe;
    recipe.size = window.size();
    recipe.title = window.windowTitle();
    if (window.layout()) {
        recipe.margins = window.layout()->contentsMargins();
        recipe.spacing = window.layout()->spacing();
    }
    Collect(recipe, window, &window, -1);
    return recipe;
}

// The caller owns the returned window; the widgets in it are freed with it through their Qt
// parents.
QWidget* BuildBareWindow(const BareRecipe& recipe)
{
    auto* window = new QWidget;
    window->setWindowTitle(recipe.title);
    window->resize(recipe.size);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(recipe.margins);
    layout->setSpacing(recipe.spacing);
    std::vector<QWidget*> made;
    made.reserve(recipe.pieces.size());
    for (const BarePiece& piece : recipe.pieces) {
        QWidget* parent = piece.parent < 0 ? window : made[std::size_t(piece.parent)];
        auto* area = qobject_cast<QScrollArea*>(parent);
        // A scroll area's content starts without a parent, because setWidget below puts it into
        // the viewport and takes ownership.
        QWidget* widget = MakerOf(piece.kind)(area ? nullptr : parent);
        for (auto it = piece.properties.cbegin(); it != piece.properties.cend(); ++it)
            widget->setProperty(it.key().toLatin1().constData(), it.value());
        // The first item added to an empty combo box becomes the current one, so the text shows.
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            combo->addItem(piece.comboText);
        if (area)
            area->setWidget(widget);
        if (piece.inWindowLayout)
            layout->addWidget(widget);
        if (piece.hidden)
            widget->hide();
        made.push_back(widget);
    }
    return window;
}

bool SaveRecipe(const BareRecipe& recipe, const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QDataStream out(&file);
    out << recipe.size << recipe.title << recipe.margins << qint32(recipe.spacing)
        << quint32(recipe.pieces.size());
    for (const BarePiece& p : recipe.pieces)
        out << p.kind << qint32(p.parent) << p.properties << p.comboText << p.hidden << p.inWindowLayout;
    // Data may still sit in the file's buffer, so a full disk can first show at the flush.
    return out.status() == QDataStream::Ok && file.flush();
}

// After a false return `recipe` may be partly filled.
bool LoadRecipe(BareRecipe& recipe, const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    qint32 spacing = 0;
    quint32 count = 0;
    in >> recipe.size >> recipe.title >> recipe.margins >> spacing >> count;
    recipe.spacing = spacing;
    recipe.pieces.clear();
    // `count` comes from the file, so the loop also stops at the first failed read.
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        BarePiece p;
        qint32 parent = -1;
        in >> p.kind >> parent >> p.properties >> p.comboText >> p.hidden >> p.inWindowLayout;
        // A parent must be a piece already read: with 2 pieces in the list, 1 is kept and 2
        // becomes -1, the window.
        p.parent = parent < int(recipe.pieces.size()) ? parent : -1;
        recipe.pieces.push_back(std::move(p));
    }
    return in.status() == QDataStream::Ok && recipe.pieces.size() == count;
}
