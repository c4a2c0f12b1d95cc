#pragma once

#include "testing.h"

#include <brulite/ifiledialoghostex.h>
#include <brulite/veskinputboxbase.h>

#include <QPointer>
#include <QWidget>

class QAbstractItemView;
class QComboBox;
class VeskContentWidget;
class VeskFileDialog;

namespace test {

// What a dialog hands back to the host.
struct DialogOutcome
{
    QStringList files;
    DialogParams output;
    bool accepted = false;
    bool stayedOpen = false; // it was still open after the script, and was then cancelled

    QString operator[](const char *key) const { return output.value(key); }
};

// Runs the real dialog in this process, as a host does, and plays its user with key and mouse
// events that go through the window. A script runs once the first location has been listed:
//
//     const DialogOutcome outcome = dialog.open(Dialog::in(folder), [&] {
//         dialog.clickRow("a.docx");
//         dialog.clickButton("open");
//     });
//
// Message boxes do not block the script: they are noted, and then answered or dismissed.
class Dialog final : public QObject, private IFileDialogHostEx
{
public:
    using Script = std::function<void()>;

    Dialog();

    // The options, and those that start a dialog in a local folder or in the user's cloud.
    static DialogParams in(const QString &folder, DialogParams options = {});
    static DialogParams inCloud(DialogParams options = {});

    DialogOutcome open(const DialogParams &input, const Script &script);
    DialogOutcome save(const DialogParams &input, const Script &script);

    // Whether a script waits for the first location's rows. A script that does not starts as soon
    // as the window is up.
    bool waitsForFirstListing = true;
    // Whether a key, a button or a double click waits for the look at a path that it asks for.
    // Where the file system hangs, the answer never comes.
    bool settlesAfterInput = true;

    // The host.
    QWidget *parent = nullptr;
    bool takesOverEncryption = true;
    QMap<quint64, SecurityValues> groupSecurity;
    SecurityValues handedOver;

    // What the user sees.
    VeskFileDialog *window() const;
    VeskContentWidget *list() const;
    QAbstractItemView *fileView() const;
    QAbstractItemView *placesView() const;
    QComboBox *nameBox() const;
    QComboBox *typeBox() const;
    bool isOpen() const;
    QString location() const;
    QString name() const;
    QStringList rows() const;

    // The visible button whose text, without a mnemonic, or whose tool tip is this; else null.
    QAbstractButton *button(const QString &text) const;

    // The boxes, as "title: content", and the toasts since the last call.
    QStringList takeMessages();

    // What the user does. Those that start a listing do not wait for it.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void type(const QString &text);
    void typeName(const QString &text);
    void submit(const QString &name); // typeName() and Return
    void click(QWidget *widget);
    void clickButton(const QString &text);
    void clickRow(const QString &name, Qt::KeyboardModifiers modifiers = {});
    void doubleClickRow(const QString &name);
    void clickPlace(const QString &identifier);

    // A double click on a folder, and the wait for its rows.
    void enter(const QString &folder);

    // The next box that comes up gets this button clicked, in place of Escape, once the condition
    // holds. The box stays up meanwhile.
    void answerNextBox(const QString &buttonText, const std::function<bool()> &once = {})
    {
        m_answers.append({buttonText, once});
    }

    // These fail the test when it does not happen.
    void waitForListing();
    void waitForMessage();
    void waitUntilClosed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DialogOutcome run(bool isOpen, DialogParams input, const Script &script);
    void settle();
    void answer(QWidget *box);
    std::optional<QPoint> revealRow(QAbstractItemView *view, int role, const QString &value);

    void requestEncryption(int *takenOver) override { *takenOver = takesOverEncryption; }
    bool queryGroupSecurity(quint64 groupId, SecurityValues *values) override;
    void setSecurityTeamValues(const SecurityValues &values) override { handedOver = values; }

    struct Answer
    {
        QString buttonText;
        std::function<bool()> once;
    };

    QPointer<QWidget> m_window;
    std::function<void()> m_scriptToStart; // once the window shows
    QStringList m_messages;
    QList<Answer> m_answers;
};

} // namespace test
