#pragma once

#include <QSplitter>

// The splitter between the navigation and the content area; its handle is a themed hairline.
class VeskAreaSplitter final : public QSplitter
{
    Q_OBJECT

public:
    explicit VeskAreaSplitter(QWidget *parent = nullptr);

    // Does nothing for a null widget.
    void addStretchWidget(QWidget *widget);

protected:
    QSplitterHandle *createHandle() override;
    void paintEvent(QPaintEvent *event) override;
};
