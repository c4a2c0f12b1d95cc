#pragma once

#include "support/testcloud.h"
#include "support/testdialog.h"

#include "navigation/vesknavigationtree.h"
#include "shell/veskfiledialog.h"
#include "veskfilelist/locationidentifiers.h"
#include "veskfilelist/util/cloudpaths.h"
#include "widgets/vesktoast.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

using test::Dialog;
using test::DialogOutcome;
using testing::ElementsAre;
using testing::IsEmpty;

// One message, which has this text in it.
MATCHER_P(Says, text, "")
{
    return arg.size() == 1 && arg.first().contains(text);
}

// Keeps how the text of each toast that shows is drawn.
class ToastTexts final : public QObject
{
public:
    ToastTexts() { qApp->installEventFilter(this); }

    QList<QImage> drawn;
    QFont font; // of the last

protected:
    // Once the toast has built its content, which it does as it first shows.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *toast = qobject_cast<VeskToast *>(watched);
        if (toast && event->type() == QEvent::Show && !event->spontaneous()) {
            QTimer::singleShot(0, toast, [this, toast] {
                for (QLabel *label : toast->findChildren<QLabel *>()) {
                    if (label->isVisible() && !label->text().isEmpty()) {
                        drawn.append(label->grab().toImage());
                        font = label->font();
                    }
                }
            });
        }
        return false;
    }
};

// Whether the two are drawn alike but for the stretch of a mark.
inline bool alikeButForAMark(const QImage &one, const QImage &other, const QFont &font)
{
    const int markWidth = QFontMetrics(font).horizontalAdvance(QStringLiteral("<U+202E>"));
    return test::differOnlyInColumns(one, other, markWidth + 2);
}

// The real dialog, a local folder with a few files, and a cloud with some more.
class WindowTest : public testing::Test
{
protected:
    WindowTest()
    {
        for (const char *file : {"a.docx", "b.docx", "c.pdf", "sub/inner.docx"}) {
            test::writeFile(path(file), "content");
            cloud.addFile(QString("my/") + file);
        }
    }

    QString path(const QString &name) const { return folder + '/' + name; }

    // The output keys that have a value.
    static DialogParams filled(const DialogOutcome &outcome)
    {
        DialogParams keys;
        for (auto entry = outcome.output.begin(); entry != outcome.output.end(); ++entry) {
            if (!entry->isEmpty() && !(entry.key() == "RavixPictureTriggered" && *entry == "0"))
                keys.insert(entry.key(), *entry);
        }
        return keys;
    }

    static QString base64(const QString &text) { return text.toUtf8().toBase64(); }

    // A save of text documents that asks before it replaces one.
    static DialogParams saving(DialogParams options = {})
    {
        DialogParams all{{"Filters", "Word|*.docx|PDF|*.pdf"}, {"IsConfirmOverwrite", "1"}};
        all.insert(options);
        return all;
    }

    // The window gives way to Qt's standard dialog, in which the user chooses this path.
    void chooseInStandardDialog(const QString &chosen)
    {
        useStandardDialog([chosen](QFileDialog &standard) {
            standard.findChild<QLineEdit *>("fileNameEdit")->setText(chosen);
            static_cast<QDialog &>(standard).accept();
        });
    }

    // The same, with a user who does this there once it has looked at where it starts.
    void useStandardDialog(const std::function<void(QFileDialog &)> &user)
    {
        QObject::connect(&m_standardDialogUser, &QTimer::timeout, [this, user] {
            auto *standard = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (standard && standard->cursor().shape() != Qt::BusyCursor) {
                m_standardDialogUser.stop();
                user(*standard);
            }
        });
        m_standardDialogUser.start(UserPauseMs);
        emit dialog.window()->findChild<VeskNavigationTree *>()->requestLocationFiles(
            VeskFileListUtil::sysDialogVirtualPath(), {});
    }

    const QString folder = test::makeFolder("work");
    test::Cloud cloud;
    Dialog dialog;

private:
    static constexpr int UserPauseMs = 10;
    QTimer m_standardDialogUser;
};

inline void PrintTo(const DialogParams &params, std::ostream *out)
{
    for (auto entry = params.begin(); entry != params.end(); ++entry)
        *out << "\n  " << qUtf8Printable(entry.key() + '=' + entry.value());
}
