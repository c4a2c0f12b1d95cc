#pragma once

#include "chronicle.h"
#include "world.h"

#include <brulite/ifiledialoghostex.h>
#include <brulite/veskinputboxbase.h>

#include <QDeadlineTimer>
#include <QPointer>
#include <QWidget>

#include <deque>

class QAbstractItemView;
class VeskContentWidget;

namespace test {

// A user who presses keys and clicks at random, in whichever window, box or menu is on top. Each
// step comes from a timer, so the walk goes on inside the event loop of a box or a menu.
class Walker final : public QObject, private IFileDialogHostEx
{
public:
    Walker(Dice &dice, World &world);

    // Shows a dialog and returns its files. One that outlasts the steps is cancelled.
    QStringList run(bool isOpen, DialogParams input, int maxSteps);

    int stepsTaken() const { return m_stepsTaken; }

    // How often each kind of window and list was met.
    const QMap<QString, int> &sights() const { return m_sights; }

    // The last steps, to tell how a failure came about.
    QStringList lastSteps() const { return {m_lastSteps.begin(), m_lastSteps.end()}; }

    // The cloud files that the last dialog handed back, and what happened to them.
    QString describeOpened() const { return m_chronicle.describeOpened(m_output); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void scheduleStep();
    void step();
    void cancel();
    void actInDialog();
    void actInBox();
    void actInPopup(QWidget *popup);
    bool hasStrayed() const;
    void noteList();

    void pressAnyKey();
    void enterText();
    void renameRow();
    void deleteRow();
    void clickRow();
    void openRow();
    void openRowMenu();
    void clickPlace();
    void clickButton();
    void clickAnywhere();
    void resize();
    void disturbCloud();

    QWidget *top() const;
    VeskContentWidget *list() const;
    QAbstractItemView *fileView() const;
    QPoint anyPoint(const QRect &rect);
    std::optional<QPoint> anyRow(QAbstractItemView *view);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void sendKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text);
    void replaceText(const QString &text);
    void click(const QPoint &point, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {});
    void trace(const QString &text);

    void requestEncryption(int *takenOver) override { *takenOver = m_dice.oneIn(2); }
    bool queryGroupSecurity(quint64, SecurityValues *) override { return false; }
    void setSecurityTeamValues(const SecurityValues &) override {}

    Dice &m_dice;
    World &m_world;
    QPointer<QWidget> m_window;
    QMap<QString, int> m_sights;
    int m_stepsTaken = 0;
    int m_lastStep = 0;
    int m_busyLoopLevel = -1; // of the event loop whose step has not returned yet
    std::optional<QDeadlineTimer> m_closeDeadline;
    std::deque<QString> m_lastSteps;
    Chronicle m_chronicle;
    QString m_rowFileId; // of the row that the step acts on
    DialogParams m_output;
};

} // namespace test
