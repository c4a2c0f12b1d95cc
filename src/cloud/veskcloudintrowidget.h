#pragma once

#include <QWidget>

class QLabel;

// One feature card of the login page: a picture, a title and a few words.
class VeskCloudIntroWidget final : public QWidget
{
    Q_OBJECT

public:
    explicit VeskCloudIntroWidget(QWidget *parent = nullptr);

    void setContent(const QIcon &icon, const QString &title, const QString &text);
    // Whether the texts fit the card's width without wrapping.
    bool textsFit() const;
    // Changes to the layout of a tall card, which wraps them. Set the size and the content first.
    void useVerticalLayout();

private:
    QLabel *createLabel(const QString &themeKey);
    void useCompactLayout();

    QLabel *const m_iconLabel;
    QLabel *const m_titleLabel;
    QLabel *const m_textLabel;
};
