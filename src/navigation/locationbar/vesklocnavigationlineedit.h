#pragma once

#include <QLineEdit>
#include <QTimer>

class LineEditMarks;

// The location bar's path editor. Return, Escape and the loss of the focus all end in
// editingFinished(), and neither key reaches the window.
class VeskLocNavigationLineEdit final : public QLineEdit
{
    Q_OBJECT

public:
    explicit VeskLocNavigationLineEdit(QWidget *parent = nullptr);

    // Shows what lies below the prefix, or the whole path, with its names as they are drawn.
    void setFullPath(const QString &path);
    // What the user has made of it: the path as it is, unless edited.
    QString path() const;
    // The editor is read-only while there is a prefix.
    void setPathPrefix(const QString &prefix);

signals:
    // The user has paused typing.
    void stopEdited();
    void sigFocusState(bool hasFocus);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void applyThemeColors(const QString &themeClass);
    void onSkinChanged();

    QTimer m_pauseTimer;
    QString m_pathPrefix;
    QString m_shownPath; // as set, before the marks
    LineEditMarks *m_marks;
};
