/*
 * Random input reaches the dialog from one chain of single-shot timers: each step books the next
 * one and then performs one action. An action may open a box or menu that runs its own event loop,
 * and the booked step then fires inside that loop while the first has not yet returned. The
 * application-wide event filter finds the dialog as it is shown, and top() decides which window
 * gets the input. run() blocks in the dialog until a user action or cancel() ends it. Actions
 * trace themselves before they send their input, so the last line tells what was under way.
 */
#include "walker.h"

#include "navigation/vesknavigationtree.h"
#include "shell/veskexinputbox.h"
#include "shell/veskfiledialog.h"
#include "veskfilelist/veskcontentwidget.h"
#include "veskfilelist/veskfileview/tasks/diskquestion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QScopedValueRollback>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <iostream>

namespace test {

namespace {

constexpr int OuterRowHeight = 50;
// Counts traced lines, not steps: a rename alone can trace six (row, click, F2, Ctrl+A, text,
// Return).
constexpr size_t KeptSteps = 300;

// Each entry is equally likely. Backtab carries Shift because that is how Qt reports Shift+Tab,
// and A stands here both as a shortcut and as typed text.
constexpr std::pair<Qt::Key, Qt::KeyboardModifier> Keys[] = {
    {Qt::Key_Tab, Qt::NoModifier},       {Qt::Key_Backtab, Qt::ShiftModifier},
    {Qt::Key_Up, Qt::NoModifier},        {Qt::Key_Down, Qt::NoModifier},
    {Qt::Key_Left, Qt::NoModifier},      {Qt::Key_Right, Qt::NoModifier},
    {Qt::Key_Home, Qt::NoModifier},      {Qt::Key_End, Qt::ShiftModifier},
    {Qt::Key_PageDown, Qt::NoModifier},  {Qt::Key_Down, Qt::ShiftModifier},
    {Qt::Key_Space, Qt::NoModifier},     {Qt::Key_Return, Qt::NoModifier},
    {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier},
    {Qt::Key_F2, Qt::NoModifier},        {Qt::Key_F5, Qt::NoModifier},
    {Qt::Key_A, Qt::ControlModifier},    {Qt::Key_A, Qt::NoModifier},
    {Qt::Key_Down, Qt::AltModifier},     {Qt::Key_Escape, Qt::NoModifier},
};

// The children that a user could click.
template <typename Widget>
QList<Widget *> usable(const QWidget *window)
{
    QList<Widget *> widgets;
    for (Widget *widget : window->findChildren<Widget *>()) {
        // findChildren() also descends into child windows such as boxes and popups. Their widgets
        // are left out, as their positions would not fit this window.
        if (widget->isVisible() && widget->isEnabled() && widget->window() == window)
            widgets.append(widget);
    }
    return widgets;
}

QPoint centreOf(const QWidget *widget)
{
    return widget->mapTo(widget->window(), widget->rect().center());
}

} // namespace

// The dice and the world are held by reference and must outlive the walker. The first timer starts
// here, before there is a dialog, and step() waits until one is shown.
Walker::Walker(Dice &dice, World &world)
    : m_dice(dice)
    , m_world(world)
    , m_chronicle(world.cloudEvents())
{
    qApp->installEventFilter(this);
    scheduleStep();
}

QStringList Walker::run(bool isOpen, DialogParams input, int maxSteps)
{
    // An absolute count: with 150 steps taken and 100 allowed, cancelling begins at 250.
    m_lastStep = m_stepsTaken + maxSteps;
    m_closeDeadline.reset();
    trace(QString(isOpen ? "open " : "save ") + input.keys().join(' '));

    // A member rather than a local, since describeOpened() reads it after the dialog is gone.
    m_output.clear();
    VeskExInputBox box;
    box.init(this, nullptr, &input, &m_output, false);
    return box.showModal(nullptr, isOpen, {});
}

bool Walker::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees the events of every object, so this cheap test comes first. Spontaneous
    // shows come from the window system, as on restoring a window, and would count a window twice.
    if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (qobject_cast<VeskFileDialog *>(widget))
        m_window = widget;
    // The renaming editor is a child widget, not a window, so it is asked for by name.
    if (widget->isWindow() || widget->inherits("VeskItemRenamingEditor"))
        ++m_sights[widget->metaObject()->className()];
    return false;
}

// Mostly faster than any reply, and now and then slow enough for the dialog's own timers.
void Walker::scheduleStep()
{
    // Dice are rolled here but not for the 1 ms retries in step(), so the length of a wait does
    // not shift the later choices.
    const int pauseMs = m_dice.oneIn(60) ? 350 : m_dice.pick({0, 0, 2, 10});
    QTimer::singleShot(pauseMs, Qt::PreciseTimer, this, &Walker::step);
}

void Walker::step()
{
    // "Other Position" hands over to Qt's standard dialog, which is not under test.
    if (auto *standard = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
        standard->close();

    // QTest runs the timers between a press and its release; only a new loop may take a step.
    const int loopLevel = QThread::currentThread()->loopLevel();
    // m_window is tested before top(), which can be null without a dialog. The retry keeps the
    // chain alive between dialogs too.
    if (loopLevel <= m_busyLoopLevel || !m_window || !top()->isVisible()) {
        QTimer::singleShot(1, this, &Walker::step);
        return;
    }
    // If this step runs at level 1 and opens a box at level 2, the next step may run there, as 2 >
    // 1. When the box closes, the rollback restores the older value. The next step is booked
    // before acting, because the action may not return until another step has closed what it
    // opened.
    const QScopedValueRollback busy(m_busyLoopLevel, loopLevel);
    scheduleStep();
    // Closing is not counted as a step, so the count never passes the limit that run() set.
    if (m_stepsTaken >= m_lastStep || hasStrayed())
        return cancel();

    ++m_stepsTaken;
    // Lines traced from here on belong to a file only if this step picks its row.
    m_rowFileId.clear();
    if (QWidget *popup = QApplication::activePopupWidget())
        return actInPopup(popup);

    // What a window manager would do.
    if (QApplication::activeWindow() != top())
        top()->activateWindow();
    else if (top() == m_window)
        actInDialog();
    else
        actInBox();
}

void Walker::cancel()
{
    // Makes the decision final: even if the dialog is back inside the home folder by the next
    // step, it is closed.
    m_lastStep = m_stepsTaken;
    if (!m_closeDeadline)
        m_closeDeadline.emplace(DefaultTimeoutMs);
    // Each call closes only the topmost window, so stacked boxes take several steps. They share
    // one deadline, which run() resets for the next dialog.
    if (m_closeDeadline->hasExpired())
        qFatal("A %s does not close", top()->metaObject()->className());
    trace("close");
    top()->close();
}

// Nothing outside the sandbox can be changed, but what is there differs from machine to machine.
bool Walker::hasStrayed() const
{
    QString path;
    QString id;
    list()->currentLocation(path, id);
    return path.startsWith('/') && !path.startsWith(homePath());
}

void Walker::noteList()
{
    QString path;
    QString id;
    list()->currentLocation(path, id);
    // The first match wins: a search made from a cloud folder counts as search results, not as a
    // cloud folder.
    ++m_sights[list()->isSearchModelActive()   ? "search results"
               : list()->isRecentModelActive() ? "recent list"
               : !fileView()->isVisible()      ? "other page"
               : id.isEmpty()                  ? "local folder"
                                               : "cloud folder"];
    ++m_sights[QString("view mode %1").arg(list()->viewMode())];
}

void Walker::actInDialog()
{
    using Action = void (Walker::*)();
    static const std::pair<Action, int> weights[] = {
        {&Walker::pressAnyKey, 6},   {&Walker::enterText, 3},  {&Walker::renameRow, 2},
        {&Walker::deleteRow, 1},     {&Walker::clickRow, 4},   {&Walker::openRow, 3},
        {&Walker::openRowMenu, 3},   {&Walker::clickPlace, 3}, {&Walker::clickButton, 4},
        {&Walker::clickAnywhere, 3}, {&Walker::resize, 1},     {&Walker::disturbCloud, 2},
    };
    // Repeating each action by its weight turns an even pick into a weighted one. The weights add
    // up to 35, so a key press comes up 6 times in 35 and a deletion once.
    QVector<Action> actions;
    for (const auto &[action, weight] : weights)
        actions.insert(actions.size(), weight, action);

    // Noted before the action, which may change the folder or close the dialog.
    noteList();
    (this->*m_dice.pick(actions))();
}

// Leaves out the actions on rows, places and fields: they aim at the dialog, while the input would
// go to the box above it.
void Walker::actInBox()
{
    (this
         ->*m_dice.pick({&Walker::clickButton, &Walker::clickButton, &Walker::clickButton,
                         &Walker::pressAnyKey, &Walker::disturbCloud}))();
}

void Walker::actInPopup(QWidget *popup)
{
    // Of 32 steps in a popup, about 4 disturb the cloud, 7 press a key and 21 click.
    if (m_dice.oneIn(8))
        disturbCloud();
    else if (m_dice.oneIn(4))
        pressAnyKey();
    else
        click(anyPoint(popup->rect()));
}

void Walker::pressAnyKey()
{
    const auto [key, modifier] = m_dice.pick(Keys);
    press(key, modifier);
}

void Walker::enterText()
{
    const QList<QLineEdit *> fields = usable<QLineEdit>(m_window);
    if (fields.isEmpty())
        return;
    m_dice.pick(fields)->setFocus();
    replaceText(m_world.anyText());
}

void Walker::renameRow()
{
    // If no row can be clicked, the keys are sent all the same, to whatever has the focus.
    clickRow();
    press(Qt::Key_F2);
    replaceText(m_world.anyText());
}

void Walker::deleteRow()
{
    clickRow();
    press(Qt::Key_Delete);
}

void Walker::clickRow()
{
    if (const std::optional<QPoint> point = anyRow(fileView())) {
        // Ctrl and Shift, a quarter of the clicks each, build up selections of several rows.
        click(
            *point, Qt::LeftButton,
            m_dice.pick({Qt::NoModifier, Qt::NoModifier, Qt::ControlModifier, Qt::ShiftModifier}));
    }
}

void Walker::openRow()
{
    if (const std::optional<QPoint> point = anyRow(fileView())) {
        trace("double click");
        QTest::mouseDClick(m_window->windowHandle(), Qt::LeftButton, {}, *point);
    }
}

void Walker::openRowMenu()
{
    if (const std::optional<QPoint> point = anyRow(fileView()))
        click(*point, Qt::RightButton);
}

void Walker::clickPlace()
{
    auto *places = m_window->findChild<VeskNavigationTree *>()->findChild<QAbstractItemView *>();
    if (const std::optional<QPoint> point = anyRow(places))
        click(*point, m_dice.oneIn(6) ? Qt::RightButton : Qt::LeftButton);
}

void Walker::clickButton()
{
    // Most buttons of the title and bottom rows end the dialog, which would keep the walk shallow.
    const int rowHeight = top() == m_window && !m_dice.oneIn(4) ? OuterRowHeight : 0;
    // In a dialog 600 high, the trimmed area keeps the buttons whose centre lies between y = 50
    // and y = 549. Boxes are never trimmed, since their buttons are what closes them.
    const QRect area = top()->rect().adjusted(0, rowHeight, 0, -rowHeight);

    QList<QWidget *> controls;
    for (QWidget *widget : usable<QWidget>(top())) {
        if ((qobject_cast<QAbstractButton *>(widget) || qobject_cast<QComboBox *>(widget))
            && area.contains(centreOf(widget)))
            controls.append(widget);
    }
    if (!controls.isEmpty())
        click(centreOf(m_dice.pick(controls)));
}

void Walker::clickAnywhere()
{
    const QPoint point = anyPoint(m_window->rect());
    click(point, m_dice.oneIn(3) ? Qt::RightButton : Qt::LeftButton);
}

void Walker::resize()
{
    // Gives a width of 600 to 1199 and a height of 400 to 799.
    const QPoint corner = anyPoint({600, 400, 600, 400});
    m_window->resize(corner.x(), corner.y());
}

// A copy that goes after the dialog has looked at it, and before the look's answer is in, is handed
// back as there: no program can tell. So the cache is not cleared while a look is out.
void Walker::disturbCloud()
{
    // list() goes through m_window, so it is called only while there is a dialog.
    const VeskContentWidget *pane = m_window ? list() : nullptr;
    const bool isLooking = pane && (pane->diskQuestion()->isBusy() || pane->isCheckingPath());
    trace("cloud: " + m_world.disturbCloud(!isLooking));
}

QWidget *Walker::top() const
{
    // An open popup takes the input even above a modal box, so it is asked for first.
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    QWidget *modal = QApplication::activeModalWidget();
    return modal ? modal : m_window.data();
}

VeskContentWidget *Walker::list() const
{
    return m_window->findChild<VeskContentWidget *>();
}

QAbstractItemView *Walker::fileView() const
{
    return list()->findChild<QListView *>();
}

QPoint Walker::anyPoint(const QRect &rect)
{
    // An empty rectangle gives its own corner, so the dice are never asked for a number below zero
    // or one out of none.
    return {rect.x() + m_dice.below(std::max(rect.width(), 1)),
            rect.y() + m_dice.below(std::max(rect.height(), 1))};
}

// Scrolls to a row and gives a point of it, in the window.
std::optional<QPoint> Walker::anyRow(QAbstractItemView *view)
{
    const int count = view->model() ? view->model()->rowCount() : 0;
    if (!view->isVisible() || count == 0)
        return std::nullopt;
    // Persistent, so that it still means the same row if scrolling makes the model load or move
    // rows. If the row goes away, its rectangle is empty and no point is returned.
    const QPersistentModelIndex row = view->model()->index(m_dice.below(count), 0);
    view->scrollTo(row);
    // A row may be cut off: one from y = 380 to 419 in a viewport 400 high can be hit only from
    // 380 to 399.
    const QRect rect = view->visualRect(row) & view->viewport()->rect();
    if (rect.isEmpty())
        return std::nullopt;
    // Set before the trace, which files its line under this id.
    m_rowFileId = row.data(FileIdRole).toString();
    trace("row " + row.data(DisplayNameRole).toString()
          + (m_rowFileId.isEmpty() ? "" : " #" + m_rowFileId));
    return view->viewport()->mapTo(m_window, anyPoint(rect));
}

void Walker::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    trace("key " + QKeySequence(int(modifiers) | key).toString());
    // Qt numbers printable keys by their character, below Key_Escape. So A sends "a", while F2 and
    // Ctrl+A send no text.
    const bool isText = !modifiers && key < Qt::Key_Escape;
    sendKey(key, modifiers, isText ? QString(QChar(key).toLower()) : QString());
}

// QTest::keyClick() would send the release to a menu that the press has destroyed.
void Walker::sendKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    for (const bool isPress : {true, false}) {
        // top() is asked anew for the release, as the press may have closed a menu or opened a
        // box.
        if (top()->isVisible())
            QTest::simulateEvent(top()->windowHandle(), isPress, key, modifiers, text, false);
    }
}

void Walker::replaceText(const QString &text)
{
    press(Qt::Key_A, Qt::ControlModifier);
    trace("text " + text);
    // One key event carries the whole text, even line breaks and characters that no single key
    // has.
    sendKey(Qt::Key_unknown, {}, text);
    if (!m_dice.oneIn(4))
        press(Qt::Key_Return);
}

void Walker::click(const QPoint &point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    const QWidget *child = top()->childAt(point);
    trace(QString("button %1 at %2,%3 on %4")
              .arg(button)
              .arg(point.x())
              .arg(point.y())
              .arg((child ? child : top())->metaObject()->className()));
    QWindow *window = top()->windowHandle();
    // QTest warns of a point outside the window, and a child's centre can lie there when the
    // window is small.
    if (QRect({}, window->size()).contains(point))
        QTest::mouseClick(window, button, modifiers, point);
}

void Walker::trace(const QString &text)
{
    const QString line = QString("%1: %2").arg(m_stepsTaken).arg(text);
    m_lastSteps.push_back(line);
    m_chronicle.note(line, m_rowFileId);
    if (m_lastSteps.size() > KeptSteps)
        m_lastSteps.pop_front();
    static const bool isWanted = qEnvironmentVariableIsSet("VESK_WALK_TRACE");
    // Flushed line by line, so that a crash, which loses the lines kept in memory, still leaves
    // the trace complete.
    if (isWanted)
        std::cout << line.toStdString() << std::endl;
}

} // namespace test
