// Start-up: creating the window and showing it until its first paint,
// against a bare window of plain Qt widgets of the same kinds and number,
// the two by turns; each window is deleted after its turn, untimed.
//
// The bare window is read off a TForm1 once: every widget the layout names
// becomes the nearest standard Qt widget (a SingleLineEdit a QLineEdit, an
// EntryListBox a QListWidget, ...) with the same parent, place and caption.
// Qt's own inner widgets (viewports, scroll bars, the combo box's line edit)
// then come with them, so both windows count the same widgets. It has none of
// the window's own work: no stored-layout loading, no handlers, no dialog
// components, no list contents, the default font.
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>
#include <vector>

#include "bench/bench_qt.h"
#include "ui/form1.h"

namespace {

using Maker = QWidget* (*)(QWidget* parent);

template <class W>
QWidget* Make(QWidget* parent)
{
    return new W(parent);
}

// The standard kinds, most derived first so that the nearest one is found.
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

struct Piece {
    Maker make = nullptr;
    int parent = -1;  // index of the parent piece; -1: the window itself
    std::unique_ptr<QObject> settings;  // holds the copied properties
    QString comboText;
    bool hidden = false;
    bool inWindowLayout = false;
};

struct Recipe {
    QSize size;
    QString title;
    QMargins margins;
    int spacing = 0;
    std::vector<Piece> pieces;
};

Maker NearestKind(const QMetaObject* type)
{
    for (; type; type = type->superClass())
        for (const auto& [name, make] : Kinds)
            if (qstrcmp(type->className(), name) == 0)
                return make;
    return Make<QWidget>;
}

bool Named(const QWidget* widget)
{
    return !widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_"));
}

void Collect(Recipe& recipe, const QWidget* form, const QWidget* widget, int parentPiece)
{
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        int next = parentPiece;
        if (Named(child)) {
            Piece piece;
            piece.make = NearestKind(child->metaObject());
            piece.parent = parentPiece;
            piece.settings = std::make_unique<QObject>();
            for (const char* name : CopiedProperties)
                if (child->metaObject()->indexOfProperty(name) >= 0)
                    piece.settings->setProperty(name, child->property(name));
            if (const auto* combo = qobject_cast<const QComboBox*>(child))
                piece.comboText = combo->currentText();
            piece.hidden = child->isHidden() && !child->isWindow();
            piece.inWindowLayout = form->layout() && form->layout()->indexOf(child) >= 0;
            recipe.pieces.push_back(std::move(piece));
            next = int(recipe.pieces.size()) - 1;
        }
        Collect(recipe, form, child, next);
    }
}

const Recipe& BareRecipe()
{
    static const Recipe recipe = [] {
        Recipe r;
        TForm1 form;
        r.size = QSize(733, 584);
        r.title = form.windowTitle();
        r.margins = form.layout()->contentsMargins();
        r.spacing = form.layout()->spacing();
        Collect(r, &form, &form, -1);
        return r;
    }();
    return recipe;
}

QWidget* BuildBareWindow(const Recipe& recipe)
{
    auto* window = new QWidget;
    window->setWindowTitle(recipe.title);
    window->resize(recipe.size);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(recipe.margins);
    layout->setSpacing(recipe.spacing);
    std::vector<QWidget*> made;
    made.reserve(recipe.pieces.size());
    for (const Piece& piece : recipe.pieces) {
        QWidget* parent = piece.parent < 0 ? window : made[std::size_t(piece.parent)];
        auto* area = qobject_cast<QScrollArea*>(parent);
        QWidget* widget = piece.make(area ? nullptr : parent);
        for (const QByteArray& name : piece.settings->dynamicPropertyNames())
            widget->setProperty(name, piece.settings->property(name));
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

// Notes the first paint event that reaches the window or any widget in it.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(const QWidget* window) : window_(window) {}
    bool painted = false;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && receiver->isWidgetType()
            && static_cast<QWidget*>(receiver)->window() == window_)
            painted = true;
        return false;
    }

private:
    const QWidget* window_;
};

// Shows the window and runs the event loop until a paint pass has run in it
// (the pass ends before processEvents returns).
bool ShowUntilPainted(QWidget* window)
{
    PaintWatch watch(window);
    QCoreApplication::instance()->installEventFilter(&watch);
    window->show();
    QElapsedTimer waited;
    waited.start();
    while (!watch.painted && waited.elapsed() < 5000)
        QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&watch);
    return watch.painted;
}

void Discard(QWidget* window)
{
    delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Creates a window, shows it until its first paint (timed), counts its
// widgets and deletes it (untimed).
template <class Create>
Timed TimedStart(benchmark::State& state, Create create, int& widgets)
{
    QWidget* window = nullptr;
    bool painted = false;
    const Timed time = TimeOf([&] {
        window = create();
        painted = ShowUntilPainted(window);
    });
    widgets = int(window->findChildren<QWidget*>().size());
    Discard(window);
    if (!painted && !state.error_occurred())
        state.SkipWithError("a window was not painted within 5 s");
    return time;
}

void BM_Startup(benchmark::State& state)
{
    const Recipe& recipe = BareRecipe();
    int widgets = 0;
    int baselineWidgets = 0;
    RunPaired(
        state, [&] { return TimedStart(state, [] { return new TForm1; }, widgets); },
        [&] { return TimedStart(state, [&] { return BuildBareWindow(recipe); }, baselineWidgets); });
    state.counters["widgets"] = widgets;
    state.counters["baseline_widgets"] = baselineWidgets;
}

BENCHMARK(BM_Startup)->Name("startup")->UseManualTime()->MinWarmUpTime(0.2)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv, [] {});
}
