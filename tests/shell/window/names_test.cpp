#include "windowtest.h"

#include "navigation/locationbar/locationbarbuttons.h"
#include "navigation/locationbar/vesklocnavigationlineedit.h"
#include "othercloud/vthirdcloudfiletablemodel.h"
#include "othercloud/vthirdcloudfiletableview.h"
#include "veskfilelist/veskcontentwidget.h"
#include "veskfilelist/veskfileview/views/veskitemrenamingtextedit.h"
#include "widgets/markedlabel.h"
#include "widgets/veskmenu.h"
#include "widgets/veskmessagedlg.h"

#include <QAbstractItemView>
#include <QToolTip>

// Keeps how the content of each message box that shows is drawn.
class BoxContents final : public QObject
{
public:
    BoxContents() { qApp->installEventFilter(this); }

    QList<QImage> drawn;

protected:
    // Ahead of the dialog's answer, which was asked for earlier.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<VeskMessageDlg *>(watched);
        if (box && event->type() == QEvent::Show && !event->spontaneous()) {
            QTimer::singleShot(0, box, [this, box] {
                drawn.append(box->findChild<MarkedLabel *>()->grab().toImage());
            });
        }
        return false;
    }
};

// The tool tip that shows, as it is drawn.
QImage shownToolTip()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::ToolTip) {
            return window->grab().toImage();
        }
    }
    return {};
}

class Names : public WindowTest
{
protected:
    // The tip that the widget shows for the point.
    static QImage toolTipAt(QWidget *widget, const QPoint &pos)
    {
        QCursor::setPos(widget->mapToGlobal(pos));
        QHelpEvent event(QEvent::ToolTip, pos, widget->mapToGlobal(pos));
        QApplication::sendEvent(widget, &event);
        return shownToolTip();
    }

    // The height that the list gives the row of this file.
    int rowHeight(const QString &name) const
    {
        const QAbstractItemView *view = dialog.fileView();
        const QAbstractItemModel *rows = view->model();
        const QModelIndex row =
            rows->match(rows->index(0, 0), FileNameRole, name, 1, Qt::MatchExactly).value(0);
        EXPECT_TRUE(row.isValid()) << qPrintable(name);
        return view->visualRect(row).height();
    }
};

// A tile counts the lines of a name as they are drawn, whatever its script: a name with combining
// marks breaks where the same name written with whole letters does.
TEST_F(Names, ATileHasRoomForEveryLineOfItsName)
{
    QStringList names;
    for (const char *word : {"Résumé ", "Résumés ", "Résuméééé "}) {
        for (int words = 2; words <= 4; ++words) {
            const QString name = QString(word).repeated(words) + "x.docx";
            names.append(name);
            test::writeFile(path(name));
            test::writeFile(path(name.normalized(QString::NormalizationForm_D)));
        }
    }
    dialog.open(Dialog::in(folder), [&] {
        dialog.list()->setViewMode(provider::CoverMode);
        for (const QString &name : names) {
            EXPECT_EQ(rowHeight(name.normalized(QString::NormalizationForm_D)), rowHeight(name))
                << qPrintable(name);
        }
    });
}

// Two names that differ by a character that shows nothing are two different rows to the eye.
TEST_F(Names, AFormatCharacterThatShowsNothingIsShownAsAMark)
{
    const QString folderOfTwins = test::makeFolder("twins");
    const QString hidden = QStringLiteral("a\u200bb.docx");
    for (const QString &name : {hidden, QStringLiteral("ab.docx")})
        test::writeFile(folderOfTwins + '/' + name);
    dialog.open(Dialog::in(folderOfTwins), [&] {
        dialog.list()->setViewMode(provider::CoverMode);
        const QAbstractItemView *view = dialog.fileView();
        const QAbstractItemModel *rows = view->model();
        QList<QImage> tiles;
        for (const QString &name : {hidden, QStringLiteral("ab.docx")}) {
            const QModelIndex row =
                rows->match(rows->index(0, 0), FileNameRole, name, 1, Qt::MatchExactly).value(0);
            ASSERT_TRUE(row.isValid());
            tiles.append(view->viewport()->grab(view->visualRect(row)).toImage());
        }
        EXPECT_NE(tiles.at(0), tiles.at(1));
    });
}

// A completion is shown as the list shows it, and handed back as it is.
TEST_F(Names, AChosenCompletionShowsItsMarksAndOpensTheFileItNames)
{
    const QString name = QStringLiteral("inv\u202excod.exe");
    test::writeFile(path(name));
    const DialogOutcome outcome = dialog.open(Dialog::in(folder), [&] {
        QAbstractItemView *suggestions = dialog.nameBox()->completer()->popup();
        dialog.typeName("inv");
        ASSERT_TRUE(test::waitFor([&] { return suggestions->isVisible(); }));
        QTest::keyClick(suggestions, Qt::Key_Down);
        QTest::keyClick(suggestions, Qt::Key_Return);
        EXPECT_TRUE(test::waitFor([&] { return dialog.name() == "inv<U+202E>xcod.exe"; }));
        EXPECT_FALSE(suggestions->isVisible());
        dialog.press(Qt::Key_Return);
        EXPECT_THAT(dialog.takeMessages(), IsEmpty());
    });
    EXPECT_THAT(outcome.files, ElementsAre(path(name)));
}

// Another provider's list draws its names by the same rule.
TEST_F(Names, AnotherProvidersRowsShowTheirMarks)
{
    test::setOption("product/overseas", true);
    const QStringList twins = {QStringLiteral("a\u200bb.docx"), QStringLiteral("ab.docx")};
    for (const QString &name : twins)
        test::writeFile(test::profilePath("cloud/dropbox/" + name));
    dialog.open(Dialog::in(folder, {{"IsShowThirdCloud", "1"}}), [&] {
        dialog.clickPlace(LocationIdentifier::Dropbox);
        const auto *table = dialog.window()->findChild<VThirdCloudFileTableView *>();
        ASSERT_TRUE(table);
        const QAbstractItemModel *rows = table->model();
        ASSERT_TRUE(test::waitFor([&] { return table->isVisible() && rows->rowCount() == 2; }));
        QList<QImage> names;
        for (const QString &name : twins) {
            const QModelIndex row =
                rows->match(rows->index(0, VThirdCloudFileTableModel::NameColumn), Qt::DisplayRole,
                            name, 1, Qt::MatchExactly)
                    .value(0);
            ASSERT_TRUE(row.isValid());
            names.append(table->viewport()->grab(table->visualRect(row)).toImage());
        }
        EXPECT_NE(names.at(0), names.at(1));
    });
}

// The rename editor and the location bar's editor show the marks, and act on the name that the
// user sees: its own characters where the edit left them, what was typed where it did not.
TEST_F(Names, EditorsShowMarksAndActOnTheRealName)
{
    const QString name = QStringLiteral("inv\u202excod.docx");
    const QString inner = test::makeFolder("work/sub/inv\u202eb/x");
    test::writeFile(path(name));
    dialog.open(Dialog::in(folder), [&] {
        dialog.clickRow(name);
        dialog.press(Qt::Key_F2);
        auto *renaming = dialog.fileView()->findChild<VeskItemRenamingTextEdit *>();
        ASSERT_TRUE(renaming && renaming->isVisible());
        EXPECT_EQ(renaming->exactText(), "inv<U+202E>xcod.docx");
        dialog.press(Qt::Key_Home);
        dialog.type("x");
        dialog.press(Qt::Key_Return);
        EXPECT_TRUE(test::waitFor([&] { return QFileInfo::exists(path("x" + name)); }));
        EXPECT_THAT(dialog.takeMessages(), IsEmpty());

        dialog.enter("sub");
        dialog.enter("inv\u202eb");
        dialog.click(dialog.window()->findChild<VeskLocSpaceButton *>());
        auto *location = dialog.window()->findChild<VeskLocNavigationLineEdit *>();
        ASSERT_TRUE(location->hasFocus());
        EXPECT_EQ(location->text(), folder + "/sub/inv<U+202E>b");
        dialog.press(Qt::Key_End);
        dialog.type("/x");
        dialog.press(Qt::Key_Return);
        dialog.waitForListing();
        EXPECT_EQ(dialog.location(), inner);
        EXPECT_THAT(dialog.takeMessages(), IsEmpty());
    });
}

// A box that names a file names it as the list shows it, so that the rest of its text keeps its
// order.
TEST_F(Names, TheDownloadFailureShowsTheNamesMarks)
{
    const QString name = QStringLiteral("inv\u202excod.docx");
    cloud.addFile("my/" + name);
    cloud.setFault("download", "fail");
    dialog.open(Dialog::inCloud({{"returnFilePath", "1"}}), [&] {
        dialog.doubleClickRow(name);
        dialog.waitForMessage();
        EXPECT_THAT(dialog.takeMessages(), Says("\"inv<U+202E>xcod.docx\"failed to download"));
    });
}

// A name that spells a mark with its own characters is drawn apart from the mark that stands for
// the character: in the list in every view mode, in the name box, in the rename editor, and in the
// location bar's levels and its editor.
TEST_F(Names, ANameThatSpellsAMarkIsDrawnApartFromTheMark)
{
    const QString twins[] = {QStringLiteral("a<U+202E>b.docx"), QStringLiteral("a\u202eb.docx")};
    // Twins that both hold a mark, so that each has the dialog's own tip, not QToolTip's.
    const QString markedTwins[] = {"z\u200b" + twins[0], "z\u200b" + twins[1]};
    const QString folderOfTwins = test::makeFolder("twins");
    const QDateTime modified = QDateTime::currentDateTime().addDays(-1);
    for (const QString &name :
         QStringList{"0.docx", twins[0], twins[1], markedTwins[0], markedTwins[1]}) {
        QFile file(folderOfTwins + '/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.setFileTime(modified, QFileDevice::FileModificationTime);
    }
    for (const QString &name : twins)
        test::makeFolder("twins " + name + '/' + name);
    // A cursor that does not blink is drawn alike in both editors.
    QApplication::setCursorFlashTime(0);
    const auto apart = [](const std::function<QImage(const QString &)> &drawn,
                          const QString(&names)[2]) { return drawn(names[0]) != drawn(names[1]); };

    dialog.open(Dialog::in(folderOfTwins), [&] {
        const QAbstractItemView *view = dialog.fileView();
        const auto rowOf = [&](const QString &name) {
            const QAbstractItemModel *rows = view->model();
            const QModelIndex row =
                rows->match(rows->index(0, 0), FileNameRole, name, 1, Qt::MatchExactly).value(0);
            return view->viewport()->grab(view->visualRect(row)).toImage();
        };
        for (const int mode : {provider::DetailsMode, provider::CoverMode, provider::LargeIconsMode,
                               provider::ExtraLargeIconsMode}) {
            dialog.list()->setViewMode(mode);
            EXPECT_TRUE(apart(rowOf, twins)) << mode;
        }
        dialog.list()->setViewMode(provider::DetailsMode);

        EXPECT_TRUE(apart(
            [&](const QString &name) {
                dialog.clickRow(name);
                return dialog.nameBox()->lineEdit()->grab().toImage();
            },
            twins));
        dialog.list()->setViewMode(provider::CoverMode);
        const auto tipOf = [&](const QString &name) {
            const QRect tile = view->visualRect(view->model()->match(
                view->model()->index(0, 0), FileNameRole, name, 1, Qt::MatchExactly)[0]);
            const QImage tip = toolTipAt(view->viewport(), tile.center());
            EXPECT_FALSE(tip.isNull());
            return tip;
        };
        EXPECT_TRUE(apart(tipOf, twins));
        // Those two tips differ in the mark alone.
        const QImage markedTips[] = {tipOf(markedTwins[0]), tipOf(markedTwins[1])};
        EXPECT_NE(markedTips[0], markedTips[1]);
        EXPECT_TRUE(alikeButForAMark(markedTips[0], markedTips[1], QToolTip::font()));
        dialog.list()->setViewMode(provider::DetailsMode);
        // Also while the whole text is selected.
        for (const bool selected : {false, true}) {
            EXPECT_TRUE(apart(
                [&](const QString &name) {
                    dialog.clickRow(name);
                    dialog.press(Qt::Key_F2);
                    auto *renaming = dialog.fileView()->findChild<VeskItemRenamingTextEdit *>();
                    EXPECT_TRUE(renaming && renaming->isVisible());
                    dialog.press(Qt::Key_End);
                    if (selected)
                        dialog.press(Qt::Key_A, Qt::ControlModifier);
                    const QImage drawn = renaming->viewport()->grab().toImage();
                    dialog.press(Qt::Key_Escape);
                    return drawn;
                },
                twins))
                << selected;
        }
    });

    QImage level[2];
    QImage editor[2];
    QImage selectedEditor[2];
    for (int twin = 0; twin < 2; ++twin) {
        const QString name = twins[twin];
        dialog.open(Dialog::in(folderOfTwins + " " + name + '/' + name), [&] {
            for (auto *button : dialog.window()->findChildren<VeskLocNavButton *>()) {
                if (button->navItem().name == name)
                    level[twin] = button->grab().toImage();
            }
            dialog.click(dialog.window()->findChild<VeskLocSpaceButton *>());
            auto *location = dialog.window()->findChild<VeskLocNavigationLineEdit *>();
            EXPECT_TRUE(location->hasFocus());
            dialog.press(Qt::Key_End);
            editor[twin] = location->grab().toImage();
            location->selectAll();
            selectedEditor[twin] = location->grab().toImage();
        });
    }
    EXPECT_FALSE(level[0].isNull());
    EXPECT_NE(level[0], level[1]);
    EXPECT_NE(editor[0], editor[1]);
    EXPECT_NE(selectedEditor[0], selectedEditor[1]);

    // A box that names the file.
    for (const QString &name : twins)
        cloud.addFile("my/" + name);
    cloud.setFault("download", "fail");
    BoxContents boxes;
    dialog.open(Dialog::inCloud({{"returnFilePath", "1"}}), [&] {
        for (const QString &name : twins) {
            dialog.doubleClickRow(name);
            dialog.waitForMessage();
            dialog.takeMessages();
        }
    });
    ASSERT_EQ(boxes.drawn.size(), 2);
    EXPECT_NE(boxes.drawn[0], boxes.drawn[1]);
}

// The location bar's menu of the levels that it has no room for draws a name that spells a mark
// apart from the mark, and the rest of the name as the plain one, hovered or not.
TEST_F(Names, TheLevelsMenuDrawsANameThatSpellsAMarkApartFromTheMark)
{
    const QString twins[] = {QStringLiteral("a<U+202E>b"), QStringLiteral("a\u202eb")};
    const QString below = "/a folder whose name is rather long/and another long name below it";

    QImage entry[2];
    QImage selectedEntry[2];
    QFont font;
    for (int twin = 0; twin < 2; ++twin) {
        const QString name = twins[twin];
        const QString deep = test::makeFolder("levels " + name + '/' + name + below);
        dialog.open(Dialog::in(deep), [&] {
            dialog.click(dialog.window()->findChild<VeskLocToolButton *>());
            QMenu *menu = nullptr;
            for (auto *shown : dialog.window()->findChildren<VeskMenu *>()) {
                if (shown->isVisible())
                    menu = shown;
            }
            ASSERT_TRUE(menu);
            for (QAction *action : menu->actions()) {
                if (action->text() == shownName(name)) {
                    entry[twin] = menu->grab(menu->actionGeometry(action)).toImage();
                    menu->setActiveAction(action);
                    selectedEntry[twin] = menu->grab(menu->actionGeometry(action)).toImage();
                }
            }
            font = menu->font();
            menu->hide();
        });
    }
    ASSERT_FALSE(entry[0].isNull());
    EXPECT_NE(entry[0], selectedEntry[0]);
    EXPECT_NE(entry[0], entry[1]);
    EXPECT_TRUE(alikeButForAMark(entry[0], entry[1], font));
    EXPECT_NE(selectedEntry[0], selectedEntry[1]);
    EXPECT_TRUE(alikeButForAMark(selectedEntry[0], selectedEntry[1], font));
}

// So do the toasts that name a folder.
TEST_F(Names, AToastThatNamesAFolderDrawsANameThatSpellsAMarkApartFromTheMark)
{
    const QString twins[] = {QStringLiteral("a<U+202E>b"), QStringLiteral("a\u202eb")};
    test::setOption("product/docCenter", true);
    ToastTexts toasts;

    // A folder that is there already, in the names of a batch.
    for (const QString &name : twins) {
        test::makeFolder("batch/" + name);
        dialog.save(
            Dialog::in(test::homePath("batch"), saving({{"srcFileNames", "new.docx," + name}})),
            [&] {
                dialog.submit("x");
                EXPECT_THAT(dialog.takeMessages(), Says(shownName(name) + " exist"));
            });
    }
    // A company folder whose drive takes no uploads.
    test::setOption("cloud/uploadlessDrives", QStringList(std::begin(twins), std::end(twins)));
    for (const QString &name : twins)
        cloud.addFolder("companies/Acme/" + name);
    dialog.save(Dialog::inCloud(saving()), [&] {
        for (const QString &name : twins) {
            dialog.clickPlace(LocationIdentifier::CloudCompany);
            dialog.enter(name);
            ASSERT_TRUE(cloud.waitUntilIdle());
            dialog.submit("x");
            EXPECT_THAT(dialog.takeMessages(), Says(shownName(name) + " No upload permission"));
        }
    });

    ASSERT_EQ(toasts.drawn.size(), 4);
    for (const int first : {0, 2}) {
        EXPECT_NE(toasts.drawn[first], toasts.drawn[first + 1]) << first;
        EXPECT_TRUE(alikeButForAMark(toasts.drawn[first], toasts.drawn[first + 1], toasts.font))
            << first;
    }
}

// The caller's folder in the toast that names where the dialog was called from.
TEST_F(Names, TheCallersFolderInTheCallSourceToastIsDrawnApartFromTheMark)
{
    const QString twins[] = {QStringLiteral("a<U+202E>b"), QStringLiteral("a\u202eb")};
    test::setOption("switches/isSupportShowEskBusinessFrom", true);
    ToastTexts toasts;
    for (const QString &name : twins) {
        test::makeFolder(name);
        const qsizetype before = toasts.drawn.size();
        dialog.open(Dialog::in(test::homePath(name)), [&] {
            ASSERT_TRUE(test::waitFor([&] { return toasts.drawn.size() > before; }));
        });
    }

    ASSERT_EQ(toasts.drawn.size(), 2);
    EXPECT_NE(toasts.drawn[0], toasts.drawn[1]);
    EXPECT_TRUE(alikeButForAMark(toasts.drawn[0], toasts.drawn[1], toasts.font));
}
