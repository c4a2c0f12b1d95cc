#pragma once

#include <QPlainTextEdit>

// The text area of the rename editor. No key that it is given goes on to the list or the dialog.
class VeskItemRenamingTextEdit final : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit VeskItemRenamingTextEdit(QWidget *parent = nullptr);

    // Unlike toPlainText(), it keeps no-break spaces.
    QString exactText() const;

    struct Extent
    {
        int lines;
        int height; // of the widget
    };
    // What the text takes at that width.
    Extent extentFor(int width) const;

public slots:
    void onCompleteEditing();

signals:
    void editingStoped(bool accepted);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void applyThemeColors();
};
