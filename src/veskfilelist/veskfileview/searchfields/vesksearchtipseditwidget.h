#pragma once

#include <QLineEdit>

// A line edit without frame or background, for the text page of the location bar.
class VeskSearchTipsEditWidget final : public QLineEdit
{
    Q_OBJECT

public:
    explicit VeskSearchTipsEditWidget(QWidget *parent = nullptr);

private slots:
    void applyThemeColors();
};
