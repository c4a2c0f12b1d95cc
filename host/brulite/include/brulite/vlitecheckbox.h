#pragma once

#include "vlitethemesupports.h"

#include <QCheckBox>

// A check box whose text takes its font and colour from its theme class.
class VLiteCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit VLiteCheckBox(QWidget *parent = nullptr,
                           VLiteThemeSupports::SizeType sizeType = VLiteThemeSupports::Medium);

    QString themeClassName() const;
    void applyThemeClass(const QString &themeClass);

protected:
    bool event(QEvent *event) override;
};
