/*
 * Plays a user against the real file dialog inside the test process. run() shows the box modally,
 * which blocks, so it parks the script in m_scriptToStart and the application-wide event filter
 * starts that from a timer once the window shows. The same filter notes toasts and passes message
 * boxes to answer(). Input goes to the window's handle and mostly ends in settle(), which waits
 * for path checks to finish. The queries look their widgets up afresh under m_window, so they need
 * a window that still exists.
 */
#include "testdialog.h"

#include "navigation/vesknavigationtree.h"
#include "shell/veskexinputbox.h"
#include "shell/veskfiledialog.h"
#include "shell/veskfilterwidget.h"
#include "veskfilelist/veskcontentwidget.h"
#include "veskfilelist/veskfileview/models/vesksortfilterproxymodel.h"
#include "veskfilelist/veskfileview/tasks/diskquestion.h"
#include "widgets/veskmessagedlg.h"
#include "widgets/vesktoast.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace test {

namespace {

// On a row's icon, clear of the buttons that show while it is hovered.
constexpr int RowClickOffset = 28;

QString caption(const QAbstractButton *button)
{
    // The bracketed form is tried first, so that "Name(&N)" becomes "Name" and not "Name(N)";
    // "&Open" becomes "Open".
    static const QRegularExpression mnemonic(R"(\(&.\)|&)");
    return button->text().remove(mnemonic);
}

QAbstractButton *findButton(const QWidget *parent, const QString &text)
{
    for (QAbstractButton *button : parent->findChildren<QAbstractButton *>()) {
        // Hidden buttons are passed over, as a user could not click them. The tool tip serves
        // buttons that show only an icon.
        if (button->isVisible() && (caption(button) == text || button->toolTip() == text))
            return button;
    }
    return nullptr;
}

QString textOfBox(const QWidget *box)
{
    // The texts come in the order in which the labels are found as children, which is what puts a
    // title before its content.
    QStringList texts;
    for (const QLabel *label : box->findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            texts.append(label->text());
    }
    return texts.join(": ");
}

} // namespace

Dialog::Dialog()
{
    // On the application object the filter sees the events of all widgets, so windows and boxes
    // are noticed without being known beforehand.
    qApp->installEventFilter(this);
}

DialogParams Dialog::in(const QString &folder, DialogParams options)
{
    // Only a caller that is none of the host's own commands may name the folder.
    options.insert({{"InitialDir", folder}, {"BusinessFrom", "FD_Test"}});
    return options;
}

DialogParams Dialog::inCloud(DialogParams options)
{
    options.insert("CloudAsInitialDir", "1");
    return options;
}

DialogOutcome Dialog::open(const DialogParams &input, const Script &script)
{
    return run(true, input, script);
}

DialogOutcome Dialog::save(const DialogParams &input, const Script &script)
{
    return run(false, input, script);
}

DialogOutcome Dialog::run(bool isOpenDialog, DialogParams input, const Script &script)
{
    DialogOutcome outcome;
    // Declared after the outcome, and so destroyed before it, because the box is given a pointer
    // to the outcome's output.
    VeskExInputBox box;
    box.init(this, nullptr, &input, &outcome.output, false);

    // The event loop may turn before the window is built, so the script waits for it to show.
    m_scriptToStart = [&] {
        // A failed assertion leaves only this lambda; the script is then skipped.
        ASSERT_TRUE(m_window);
        if (waitsForFirstListing)
            waitForListing();
        script();
        // An answer still on its way may close the window, so it is awaited before the window
        // counts as having stayed open.
        settle();
        outcome.stayedOpen = isOpen();
        if (outcome.stayedOpen)
            m_window->close();
        // Read after the close, so that a window left open yields the result of its closing.
        outcome.accepted = window()->result() == VeskFileDialog::Accepted;
    };
    // Blocks until the window is gone; the script runs inside its event loop.
    outcome.files = box.showModal(parent, isOpenDialog, {});
    // The event filter empties this when it starts the script, so a value left here means that no
    // window came up.
    if (m_scriptToStart)
        ADD_FAILURE() << "The window never showed";
    // The lambda refers to locals of run() and must not outlive the call.
    m_scriptToStart = nullptr;
    // Emptying the queue keeps a leftover answer from reaching a box of the next dialog.
    for (const Answer &unused : std::exchange(m_answers, {}))
        ADD_FAILURE() << "An answer for a box that never came: " << qPrintable(unused.buttonText);
    return outcome;
}

bool Dialog::eventFilter(QObject *watched, QEvent *event)
{
    // Spontaneous events come from the window system, for example when a window is restored. Only
    // a show by the program counts.
    if (event->type() != QEvent::Show || event->spontaneous())
        return false;
    if (auto *shown = qobject_cast<VeskFileDialog *>(watched)) {
        m_window = shown;
        // The zero timer lets the show event finish first, and the exchange makes sure that a
        // second show does not start the script again.
        if (m_scriptToStart)
            QTimer::singleShot(0, this, std::exchange(m_scriptToStart, nullptr));
    } else if (const auto *toast = qobject_cast<VeskToast *>(watched))
        m_messages.append(toast->text());
    else if (auto *box = qobject_cast<VeskMessageDlg *>(watched))
        QTimer::singleShot(0, box, [this, box] { answer(box); });
    return false;
}

void Dialog::answer(QWidget *box)
{
    // Noted before any wait, so that waitForMessage() can see a box that is still up.
    m_messages.append(textOfBox(box));
    QAbstractButton *button = nullptr;
    if (!m_answers.isEmpty()) {
        // Taken off the queue before the wait below, whose event loop may bring up another box
        // that needs the next answer.
        const Answer next = m_answers.takeFirst();
        const QPointer<QWidget> shown(box);
        // A box that has gone meanwhile is not answered.
        if (next.once) {
            // If the condition never holds, the test fails but the box is still answered, so it
            // does not block the dialog for good.
            EXPECT_TRUE(waitFor(next.once)) << qPrintable(m_messages.last());
            if (!shown || !shown->isVisible())
                return;
        }
        // When no button matches, the null falls through to Escape, which is also what a box
        // without a queued answer gets.
        button = findButton(box, next.buttonText);
        EXPECT_TRUE(button) << qPrintable(m_messages.last());
    }
    if (button)
        QTest::mouseClick(button, Qt::LeftButton);
    else
        QTest::keyClick(box, Qt::Key_Escape);

    // What a window manager would do.
    if (isOpen())
        m_window->activateWindow();
}

bool Dialog::queryGroupSecurity(quint64 groupId, SecurityValues *values)
{
    *values = groupSecurity.value(groupId);
    return groupSecurity.contains(groupId);
}

VeskFileDialog *Dialog::window() const
{
    // The cast holds because eventFilter() stores nothing but a VeskFileDialog here.
    return static_cast<VeskFileDialog *>(m_window.data());
}

VeskContentWidget *Dialog::list() const
{
    return m_window->findChild<VeskContentWidget *>();
}

QAbstractItemView *Dialog::fileView() const
{
    return list()->findChild<QListView *>();
}

QAbstractItemView *Dialog::placesView() const
{
    return m_window->findChild<VeskNavigationTree *>()->findChild<QAbstractItemView *>();
}

QComboBox *Dialog::nameBox() const
{
    // The two combo boxes are told apart by their order alone: the name comes first, the file type
    // second.
    return m_window->findChild<VeskFilterWidget *>()->findChildren<QComboBox *>().at(0);
}

QComboBox *Dialog::typeBox() const
{
    return m_window->findChild<VeskFilterWidget *>()->findChildren<QComboBox *>().at(1);
}

bool Dialog::isOpen() const
{
    // The pointer turns null when the window is destroyed, so this may be asked at any time and
    // guards the calls that need a window.
    return m_window && m_window->isVisible();
}

QString Dialog::location() const
{
    QString path;
    QString id;
    list()->currentLocation(path, id);
    return path;
}

QString Dialog::name() const
{
    return nameBox()->currentText();
}

QStringList Dialog::rows() const
{
    const QAbstractItemModel *model = list()->viewModel();
    QStringList names;
    // clickRow() matches on the same role, so a name from here can be passed to it.
    for (int row = 0; row < model->rowCount(); ++row)
        names.append(model->index(row, 0).data(DisplayNameRole).toString());
    return names;
}

QAbstractButton *Dialog::button(const QString &text) const
{
    return findButton(m_window, text);
}

QStringList Dialog::takeMessages()
{
    settle();
    return std::exchange(m_messages, {});
}

void Dialog::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(m_window->windowHandle(), key, modifiers);
    settle();
}

void Dialog::type(const QString &text)
{
    // Going by code points sends a character outside the basic plane as one key event, not as two
    // surrogates.
    for (const uint character : text.toUcs4()) {
        // An "a" (0x61) gets Qt::Key_A, as a keyboard would send it. Characters beyond ASCII have
        // no such key and are carried by the text alone.
        const auto key = character < 0x80 ? Qt::Key(QChar::toUpper(character)) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, m_window->windowHandle(), key,
                            QString::fromUcs4(&character, 1), {});
    }
}

void Dialog::typeName(const QString &text)
{
    nameBox()->setFocus();
    // Selects and deletes the old name, so the new one replaces it.
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Backspace);
    type(text);
}

void Dialog::submit(const QString &name)
{
    typeName(name);
    press(Qt::Key_Return);
}

// A path that the window looks at on a worker has its answer by then.
void Dialog::settle()
{
    if (!settlesAfterInput)
        return;
    // What follows from an answer, in a turn of its own, may look at another path.
    constexpr int MostChecksInARow = 4;
    const auto isWaiting = [this] {
        // isOpen() must come first, as list() reaches through the window, which may close during
        // the wait.
        return isOpen() && (list()->isCheckingPath() || list()->diskQuestion()->isBusy());
    };
    // If the answer for one path starts a look at a second, the first round ends still waiting and
    // the next round waits for that one. A timeout here does not fail the test.
    for (int check = 0; check < MostChecksInARow && isOpen(); ++check) {
        (void)waitFor([&] { return !isWaiting(); });
        QCoreApplication::processEvents();
        if (!isWaiting())
            break;
    }
}

void Dialog::click(QWidget *widget)
{
    // Lets the layouts place what has only just been shown.
    QCoreApplication::processEvents();
    // Sent to the window and not to the widget, so whatever covers that spot gets the click, as it
    // would for a user.
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(m_window, widget->rect().center()));
}

void Dialog::clickButton(const QString &text)
{
    QAbstractButton *found = button(text);
    ASSERT_TRUE(found) << "No button " << qPrintable(text);
    click(found);
    settle();
}

// Waits for the row and scrolls to it. The point to click is the window's.
std::optional<QPoint> Dialog::revealRow(QAbstractItemView *view, int role, const QString &value)
{
    // Searched anew each time, since the model may change between calls. No match gives an invalid
    // index, whose rectangle is empty.
    const auto find = [&] {
        const QAbstractItemModel *model = view->model();
        return model->match(model->index(0, 0), role, value, 1, Qt::MatchExactly).value(0);
    };
    QCoreApplication::processEvents();
    if (!waitFor([&] { return !view->visualRect(find()).isEmpty(); })) {
        ADD_FAILURE() << "No row " << qPrintable(value);
        return std::nullopt;
    }
    view->scrollTo(find());
    // Scrolling may have moved the row, so its rectangle is taken again. A row at x 0 and y 40, 30
    // high, gives the point (28, 54) in the viewport.
    const QRect rect = view->visualRect(find());
    return view->viewport()->mapTo(m_window, {rect.x() + RowClickOffset, rect.center().y()});
}

void Dialog::clickRow(const QString &name, Qt::KeyboardModifiers modifiers)
{
    if (const std::optional<QPoint> point = revealRow(fileView(), DisplayNameRole, name))
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, modifiers, *point);
}

void Dialog::doubleClickRow(const QString &name)
{
    if (const std::optional<QPoint> point = revealRow(fileView(), DisplayNameRole, name))
        QTest::mouseDClick(m_window->windowHandle(), Qt::LeftButton, {}, *point);
    settle();
}

void Dialog::clickPlace(const QString &identifier)
{
    if (const std::optional<QPoint> point = revealRow(placesView(), FilePathRole, identifier))
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, *point);
}

void Dialog::enter(const QString &folder)
{
    // Until the location changes, the listing state may still be that of the old folder, so
    // waitForListing() alone could return too early.
    const QString before = location();
    doubleClickRow(folder);
    ASSERT_TRUE(waitFor([&] { return location() != before; })) << qPrintable(folder);
    waitForListing();
}

void Dialog::waitForListing()
{
    // The benchmarks list a million files, which takes that long on a busy machine.
    constexpr int LongestListingMs = 6 * DefaultTimeoutMs;
    const auto showsLoginPage = [this] { return !fileView()->isVisibleTo(list()); };
    // A long list is put in order on a worker after it has come.
    const auto isOrdering = [this] {
        return static_cast<const VeskSortFilterProxyModel *>(list()->viewModel())->isOrdering();
    };
    // The recent files and the login page have no listing to wait for. The limit is six times 20
    // seconds, so two minutes.
    EXPECT_TRUE(waitFor(
        [&] {
            return list()->isRecentModelActive() || showsLoginPage()
                   || (list()->listingState() != VeskContentWidget::Loading && !isOrdering());
        },
        LongestListingMs));
    QCoreApplication::processEvents();
}

void Dialog::waitForMessage()
{
    // The message is left in place for takeMessages(); one not yet taken ends the wait at once.
    EXPECT_TRUE(waitFor([this] { return !m_messages.isEmpty(); }));
}

void Dialog::waitUntilClosed()
{
    EXPECT_TRUE(waitFor([this] { return !isOpen(); }))
        << "after " << testing::PrintToString(m_messages);
}

} // namespace test
