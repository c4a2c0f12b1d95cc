#pragma once

#include <QLabel>

// A plain-text label that takes its font and colour from its theme class.
class VLiteLabel : public QLabel
{
    Q_OBJECT

public:
    explicit VLiteLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    explicit VLiteLabel(const QString &text, QWidget *parent = nullptr);

    virtual QString themeClassName() const;
    void applyThemeClass(const QString &themeClass);
    // The key of the font and colour.
    virtual QString textPropName() const;

protected:
    bool event(QEvent *event) override;
};
