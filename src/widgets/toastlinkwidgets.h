#pragma once

#include "vesktoast.h"

#include <QWidget>

// The content of a toast with one link.
class VToastExtLinkWidget final : public QWidget
{
    Q_OBJECT

public:
    VToastExtLinkWidget(const QIcon &icon, const QString &text, const QString &linkText,
                        QWidget *parent);

signals:
    void sigExtTextClick();
};

// The content of a toast with several messages, each with its own link.
class VToastMultiExtLinkWidget final : public QWidget
{
    Q_OBJECT

public:
    VToastMultiExtLinkWidget(const QList<ToastLinkEntry> &entries, bool stacked, QWidget *parent);

signals:
    void sigLinkClicked(int index);

private slots:
    void onLinkBtnClicked();

private:
    QWidget *createItem(const ToastLinkEntry &entry, int index);

    const bool m_stacked;
};
