// The window frame: creation, reading the settings, Save script, Close, About.
#include "ui/form1.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <vector>

#include "script/settings_table.h"
#include "ui/files_line_forms.h"
#include "ui/message_boxes.h"
#include "ui/run_command.h"
#include "ui/save_script.h"
#include "ui/text_conversion.h"
#include "ui/whole_pixel_frame.h"

TForm1* Form1 = nullptr;
QString LicenseFileName;
QString ReadmeFileName;

namespace {

std::vector<std::string> Entries(const QListWidget* list)
{
    std::vector<std::string> entries;
    entries.reserve(std::size_t(list->count()));
    for (int i = 0; i < list->count(); ++i)
        entries.push_back(ToScriptText(list->item(i)->text()));
    return entries;
}

// A screen reader meets the window as a frame, as it meets other programs'
// main windows; Qt would present a plain widget as a mere filler.
QAccessibleInterface* WindowAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("TForm1") && object->isWidgetType()
        && static_cast<QWidget*>(object)->isWindow())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

// The module-level texts of the two file names, by their names in the table.
QString* ModuleFileName(std::string_view name)
{
    if (name == "LicenseFileName")
        return &LicenseFileName;
    if (name == "ReadmeFileName")
        return &ReadmeFileName;
    return nullptr;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    static const bool windowAccessible = (QAccessible::installFactory(WindowAccessible), true);
    Q_UNUSED(windowAccessible);
    setupUi(this);
    BindSettingControls();
    FitCaptionsToFont();
    NameMenuSeparators();
    CreateDialogComponents();
    CreateOpenScriptComponents();
    CreateProblemsComponents();
    FormCreate();
    WatchForUnsavedChanges();
}

// Each setting of the table finds its control by the control's object name,
// of the class its kind needs. A row without its control is a fault of the
// build, which no user could get past: the program stops at once.
void TForm1::BindSettingControls()
{
    using script::SettingKind;
    for (const script::SettingRow* row : script::AllSettings()) {
        SettingControl bound{row};
        const QString name = QString::fromLatin1(row->control.data(), qsizetype(row->control.size()));
        QWidget* control = name.isEmpty() ? nullptr : findChild<QWidget*>(name);
        switch (row->kind) {
        case SettingKind::Text:
            if (name.isEmpty()) {
                bound.fileName = ModuleFileName(row->name);
            } else {
                bound.combo = qobject_cast<QComboBox*>(control);
                bound.edit = bound.combo ? nullptr : qobject_cast<QLineEdit*>(control);
            }
            break;
        case SettingKind::Flag:
        case SettingKind::Page:
            bound.box = qobject_cast<QCheckBox*>(control);
            break;
        case SettingKind::List:
            bound.list = qobject_cast<QListWidget*>(control);
            if (bound.list && row->form == script::LineForm::FileLines) {
                filesList_ = bound.list;
                filesForms_ = new FilesLineForms(bound.list);
            }
            break;
        }
        if (!bound.edit && !bound.combo && !bound.box && !bound.list && !bound.fileName)
            qFatal("No control holds the setting %s", std::string(row->name).c_str());
        settingControls_.push_back(bound);
    }
    // A file name goes with the page box it is chosen for.
    for (const SettingControl& file : settingControls_)
        if (!file.row->pageFlag.empty())
            for (SettingControl& page : settingControls_)
                if (page.row->name == file.row->pageFlag) {
                    page.fileName = file.fileName;
                    page.fileRow = file.row;
                }
}

void TForm1::CreateDialogComponents()
{
    OpenDialog1 = new FileDialog(FileDialog::Kind::Open, this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->Title = tr("Choose file(s) for the setup");
    OpenDialog1->AllowMultiSelect = true;
    OpenDialog1->FileMustExist = true;

    JvOpenDialog20001 = new FileDialog(FileDialog::Kind::Open, this);
    JvOpenDialog20001->setObjectName(QStringLiteral("JvOpenDialog20001"));
    JvOpenDialog20001->Filter = TextFileFilter();

    JvSaveDialog20001 = new FileDialog(FileDialog::Kind::Save, this);
    JvSaveDialog20001->setObjectName(QStringLiteral("JvSaveDialog20001"));
    JvSaveDialog20001->DefaultExt = QStringLiteral("zbrx");
    JvSaveDialog20001->Filter = ScriptFileFilter();

    JvBrowseFolder1 = new FolderDialog(this);
    JvBrowseFolder1->setObjectName(QStringLiteral("JvBrowseFolder1"));
}

// The stored sizes are those of the captions in the window's own font; where
// another font stands in, labels size themselves to their captions, check
// boxes widen (never narrow) to show theirs whole, and every field shows its
// text from the start.
void TForm1::FitCaptionsToFont()
{
    for (QLabel* label : ClientArea->findChildren<QLabel*>())
        label->adjustSize();
    for (QCheckBox* box : ClientArea->findChildren<QCheckBox*>())
        box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
    for (QLineEdit* field : ClientArea->findChildren<QLineEdit*>())
        field->setCursorPosition(0);
    // The install-path list drops down as wide as its widest preset, so
    // that each shows whole.
    QAbstractItemView* presets = ComboBox1->view();
    presets->setMinimumWidth(presets->sizeHintForColumn(0) + 2 * presets->frameWidth()
                             + presets->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, presets));
    // At a scale of 1.5 a list's edge can fall between two device pixels:
    // its frame is drawn on the whole pixels within.
    auto* wholePixelFrame = new WholePixelFrame(this);
    for (QListWidget* list : ClientArea->findChildren<QListWidget*>())
        list->installEventFilter(wholePixelFrame);
}

void TForm1::NameMenuSeparators()
{
    // The names live in vectors: an inner initializer list would not outlive this line.
    const std::pair<QMenu*, std::vector<const char*>> separators[] = {
        {PopupMenu1, {"N1", "N2"}},
        {PopupMenu2, {"N9", "N3", "N4", "N5"}},
        {PopupMenu3, {"N6", "N7", "N8"}},
    };
    for (const auto& [menu, names] : separators) {
        auto name = names.begin();
        for (QAction* action : menu->actions())
            if (action->isSeparator() && name != names.end())
                action->setObjectName(QLatin1String(*name++));
    }
}

void TForm1::FormCreate()
{
    LicenseFileName.clear();
    ReadmeFileName.clear();
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!placed_ && !event->spontaneous()) {
        placed_ = true;
        PlaceOnDesktop();
        if (QWindow* window = windowHandle())
            window->installEventFilter(this);
    }
}

// A window manager frames the window only after it is shown, so the frame
// that PlaceOnDesktop saw then was none. The manager shows the window inside
// its frame: from then on the frame is known, and the window is placed
// again, this once. Without a manager the frame stays none and nothing moves.
bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && !placedInFrame_) {
        switch (event->type()) {
        case QEvent::Expose:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            QMetaObject::invokeMethod(this, &TForm1::PlaceInFrame, Qt::QueuedConnection);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::PlaceInFrame()
{
    if (!placedInFrame_ && FrameMargins() != placedWithFrame_)
        PlaceOnDesktop();
}

QMargins TForm1::FrameMargins() const
{
    const QWindow* window = windowHandle();
    return window ? window->frameMargins() : QMargins();
}

// Outer size 733 x 584, centred on the desktop that spans all screens. The
// client area and its place follow from the frame known now, in one step.
void TForm1::PlaceOnDesktop()
{
    placedWithFrame_ = FrameMargins();
    placedInFrame_ = !placedWithFrame_.isNull();
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->virtualGeometry() : QRect();
    const QSize outerSize(733, 584);
    const QRect outer(desktop.left() + std::max(0, (desktop.width() - outerSize.width()) / 2),
                      desktop.top() + std::max(0, (desktop.height() - outerSize.height()) / 2), outerSize.width(),
                      outerSize.height());
    setGeometry(outer.marginsRemoved(placedWithFrame_));
}

script::SetupSettings TForm1::ReadSettings() const
{
    script::SetupSettings s;
    for (const SettingControl& bound : settingControls_) {
        const script::SettingRow& row = *bound.row;
        if (bound.box)
            FlagOf(row, s) = bound.box->isChecked();
        else if (bound.list)
            ListOf(row, s) = Entries(bound.list);
        else if (bound.edit)
            TextOf(row, s) = ToScriptText(bound.edit->text());
        else if (bound.combo)
            TextOf(row, s) = ToScriptText(bound.combo->currentText());
        else
            TextOf(row, s) = ToScriptText(*bound.fileName);
    }
    return s;
}

std::vector<script::FilesLineForm> TForm1::FileEntryForms() const
{
    return filesForms_->All();
}

void TForm1::Button4Click()
{
    SaveScript();
}

// Save script: true when the script was written. An error that ends it is
// shown in the standard error box.
bool TForm1::SaveScript()
{
    bool saved = false;
    RunCommand([&] {
        if (!JvSaveDialog20001->Execute(this))
            return;
        const QString fileName = JvSaveDialog20001->FileName;
        if (!MaySaveOverUnkeptLines(fileName))
            return;
        if (!::SaveScript(this, fileName, ReadSettings(), FileEntryForms()))
            return;
        TakeSavedScript(fileName);
        saved = true;
    });
    return saved;
}

void TForm1::Button3Click()
{
    RunCommand([this] {
        close();
    });
}

void TForm1::Button5Click()
{
    RunCommand([this] {
        ShowInformationBox(this, tr("Description"),
                           tr("GUI_ZEBRIX, the front end for ZEBRIX 1.08, by the GUI_ZEBRIX developers \r\n"
                              "http://gui-zebrix.example.org\r\n"
                              "Download ZEBRIX here: \r\n"
                              "http://zebrix.example.net/download"));
    });
}

// Only the descriptions are translated: the patterns stay as written, and a
// dialog remembers its filter by position, not by text.
QString TForm1::TextFileFilter()
{
    return tr("Text file *.txt") + QStringLiteral("|*.txt|") + tr("All files *.*") + QStringLiteral("|*.*");
}

QString TForm1::ScriptFileFilter()
{
    return QStringLiteral("ZEBRIX *.zbrx|*.zbrx|") + tr("All files") + QStringLiteral("|*.*");
}

QString TForm1::ProgramFilter()
{
    return QStringLiteral("Exe *.exe|*.exe|") + tr("All files *.*") + QStringLiteral("|*.*");
}
