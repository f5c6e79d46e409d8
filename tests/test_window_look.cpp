// The window as it looks beside the platform's: the window's own font, the
// group boxes' captions on their frame lines with the check boxes inside,
// the About box's four lines, the install-path list's presets shown whole,
// and every list box's border drawn at the scale the tests run at.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <cmath>
#include <QtTest>

#include "gui_test_support.h"
#include "ui/form1.h"
#include "ui/group_box.h"

class TestWindowLook : public QObject {
    Q_OBJECT

private slots:
    // The window's font is there itself (no stand-in) at 96 pixels per
    // inch: its captions take the widths of the stored layout. Its bitmaps
    // do not scale: at other scales a scalable font stands in.
    void theWindowsOwnFont()
    {
        TForm1 form;
        const QFontInfo font(form.font());
        if (form.devicePixelRatioF() == 1.0) {
            QCOMPARE(font.family(), QString("MS Sans Serif"));
            QCOMPARE(QFontMetrics(form.font()).height(), 13);
        } else {
            QCOMPARE(font.family(), QString("Liberation Sans"));
        }
    }

    // The frame line runs through the caption's middle; each check box lies
    // inside the frame, below the line and left of the right-hand line, with
    // its caption whole.
    void groupBoxesHoldTheirCheckBoxes()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (GroupBox* box : {qobject_cast<GroupBox*>(form.GroupBox1), qobject_cast<GroupBox*>(form.GroupBox2)}) {
            QVERIFY(box);
            const QRect frame = box->FrameRect();
            const QRect caption = box->CaptionRect();
            // The caption sits on the frame line, within the box.
            QVERIFY2(caption.top() < frame.top() && frame.top() < caption.bottom(), qPrintable(box->title()));
            QVERIFY2(caption.right() < frame.right(), qPrintable(box->title()));
            // The frame line is drawn there: right of the caption, the rows
            // at the line's height are not the background.
            const QImage picture = box->grab().toImage();
            const qreal ratio = picture.devicePixelRatio();
            const QColor background = box->palette().window().color();
            const int x = int((frame.right() - 8) * ratio);
            bool line = false;
            for (int y = int(frame.top() * ratio); y < int((frame.top() + 2) * ratio); ++y)
                line = line || picture.pixelColor(x, y) != background;
            QVERIFY2(line, qPrintable(box->title() + " has no frame line through its caption"));
            const QList<QCheckBox*> checks = box->findChildren<QCheckBox*>();
            QVERIFY(!checks.isEmpty());
            for (QCheckBox* check : checks) {
                QVERIFY2(check->geometry().top() > frame.top(), qPrintable(check->objectName()));
                QVERIFY2(check->geometry().bottom() < frame.bottom(), qPrintable(check->objectName()));
                QVERIFY2(CaptionEnd(check) < frame.right(), qPrintable(check->objectName()));
                QVERIFY2(check->width() >= check->sizeHint().width(), qPrintable(check->objectName()));
            }
        }
    }

    // The real About box shows the four lines as given, none wrapped.
    void aboutBoxShowsFourLines()
    {
        TForm1 form;
        form.show();
        QStringList shown;
        int lineHeight = 0, labelHeight = 0;
        WhenModalDialogShows([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                shown = box->text().split("\r\n");
                auto* label = box->findChild<QLabel*>("qt_msgbox_label");
                if (label) {
                    lineHeight = label->fontMetrics().lineSpacing();
                    labelHeight = label->contentsRect().height();
                }
            }
            QTest::keyClick(modal, Qt::Key_Return);
        });
        form.Button5Click();
        QCOMPARE(shown.size(), 4);
        QVERIFY(lineHeight > 0);
        // Four lines fit the label, five do not.
        QVERIFY2(labelHeight >= 4 * lineHeight && labelHeight < 5 * lineHeight,
                 qPrintable(QString("label %1 px high, lines %2 px").arg(labelHeight).arg(lineHeight)));
    }

    // Every preset of the install-path list shows whole when it drops down.
    void presetsShowWhole()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.ComboBox1->showPopup();
        QAbstractItemView* list = form.ComboBox1->view();
        QTRY_VERIFY(list->isVisible());
        QCOMPARE(form.ComboBox1->count(), 23);
        for (int row = 0; row < form.ComboBox1->count(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            const QString text = index.data().toString();
            QVERIFY2(list->viewport()->width() >= list->sizeHintForIndex(index).width(), qPrintable(text));
        }
        form.ComboBox1->hidePopup();
    }

    // Each list box draws its whole border: between the list's edge and its
    // inside, among the device rows wholly the list's, a row at the top and
    // one at the bottom are neither the list's inside nor the window's
    // background. A list placed on half a device pixel (ListBox3 at 1.5 x)
    // shows whether its frame lines survive there.
    void listBordersWhole()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QImage window = form.grab().toImage();
        const qreal ratio = window.devicePixelRatio();
        const QColor background = form.ClientArea->palette().window().color();
        const int frameRows = int(std::ceil(ratio)) + 1;
        for (QListWidget* list : {form.ListBox1, form.ListBox2, form.ListBox3, form.ListBox4}) {
            const QRect place(list->mapTo(&form, QPoint(0, 0)), list->size());
            const int middle = int((place.left() + place.width() / 2) * ratio);
            const int top = int(std::ceil(place.top() * ratio));
            const int bottom = int(std::floor((place.top() + place.height()) * ratio)) - 1;
            const QColor inside = window.pixelColor(middle, int((place.top() + place.height() / 2) * ratio));
            QVERIFY(inside != background);
            for (const auto& [edge, step] : {std::pair{top, 1}, std::pair{bottom, -1}}) {
                QStringList rows;
                bool line = false;
                for (int i = 0; i < frameRows; ++i) {
                    const QColor shown = window.pixelColor(middle, edge + i * step);
                    line = line || (shown != inside && shown != background);
                    rows << QString("%1 %2").arg(edge + i * step).arg(shown.name());
                }
                QVERIFY2(line, qPrintable(QString("%1 %2 border missing: rows %3; inside %4, background %5")
                                              .arg(list->objectName(), step > 0 ? "top" : "bottom", rows.join(", "),
                                                   inside.name(), background.name())));
            }
        }
    }

    // A list that has the focus, empty or not, shows a frame in the
    // highlight colour on all four sides, just inside its border; it goes
    // with the focus. Each side is looked at across its width, from the
    // list's edge to a few device pixels inside the list's inside.
    void focusedListShowsAFocusFrame()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(form.ListBox1->count(), 0);
        QCOMPARE(form.ListBox3->count(), 1);
        for (QListWidget* list : {form.ListBox1, form.ListBox3, form.ListBox4}) {
            const QColor highlight = list->palette().color(QPalette::Active, QPalette::Highlight);
            // Where each side's line is drawn, in device pixels: a run of
            // pixels across the side, at a quarter of its length (clear of
            // the buttons over the files list's top).
            const QImage unfocused = form.grab().toImage();
            const qreal ratio = unfocused.devicePixelRatio();
            const QRect place(list->mapTo(&form, QPoint(0, 0)), list->size());
            const QRect inside(list->viewport()->mapTo(&form, QPoint(0, 0)), list->viewport()->size());
            const int depth = int(std::ceil((inside.left() - place.left() + 3) * ratio));
            const int across = int(place.left() * ratio + place.width() * ratio / 4);
            const int down = int(place.top() * ratio + place.height() * ratio / 4);
            struct Side {
                const char* name;
                QPoint edge;  // the first device pixel of the run
                QPoint step;  // towards the inside
            };
            const Side sides[] = {
                {"top", {across, int(std::ceil(place.top() * ratio))}, {0, 1}},
                {"bottom", {across, int(std::floor((place.top() + place.height()) * ratio)) - 1}, {0, -1}},
                {"left", {int(std::ceil(place.left() * ratio)), down}, {1, 0}},
                {"right", {int(std::floor((place.left() + place.width()) * ratio)) - 1, down}, {-1, 0}},
            };
            auto shows = [&](const QImage& picture, const Side& side) {
                for (int i = 0; i < depth; ++i)
                    if (picture.pixelColor(side.edge + i * side.step) == highlight)
                        return true;
                return false;
            };

            list->setFocus(Qt::TabFocusReason);
            QVERIFY(list->hasFocus());
            const QImage focused = form.grab().toImage();
            form.Edit1->setFocus(Qt::TabFocusReason);
            const QImage left = form.grab().toImage();
            for (const Side& side : sides) {
                const QString what = list->objectName() + " " + side.name;
                QVERIFY2(!shows(unfocused, side), qPrintable(what + ": the highlight before the focus came"));
                QVERIFY2(shows(focused, side), qPrintable(what + ": no focus frame"));
                QVERIFY2(!shows(left, side), qPrintable(what + ": the frame stayed after the focus left"));
            }
        }
    }
};

ZEBRIX_GUI_TEST_MAIN(TestWindowLook)
#include "test_window_look.moc"
