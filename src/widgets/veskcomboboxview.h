#pragma once

#include "vesklistview.h"

// What the lists of a combo box and of its completer share: rows of one size that are as wide as
// the list, a thin overlay scroll bar, and the background of a theme class. A list of very many
// rows is laid out in steps.
class VeskComboPopupList : public VeskListView
{
    Q_OBJECT

protected:
    VeskComboPopupList(const QString &backgroundClass, QWidget *parent);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    const QString m_backgroundClass;
};

// The list of a VeskComboBox. As an event filter on the popup around it, it paints that too.
class VeskComboBoxView final : public VeskComboPopupList
{
    Q_OBJECT

public:
    explicit VeskComboBoxView(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The list of a VeskComboBoxCompleter.
class VeskComboBoxCompleterView final : public VeskComboPopupList
{
    Q_OBJECT

public:
    explicit VeskComboBoxCompleterView(QWidget *parent = nullptr);

    int sizeHintForRow(int row) const override;
};
