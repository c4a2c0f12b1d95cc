#pragma once

#include "vlitethemesupports.h"

#include <QAbstractButton>
#include <QPointer>
#include <QStyleOption>

class VStyleOptionLiteButton : public QStyleOption
{
public:
    QString themeClass;
    QString text;
    QFont font;
    QIcon icon;
    QSize iconSize;
    Qt::Alignment alignment;
};

// A button that paints itself from its theme class: background and border by state, then icon,
// text and drop-down arrow in a row inside its contents margins. Return clicks it while it has the
// focus, or when it is its window's default button and no other widget takes the key.
class VLiteButton : public QAbstractButton
{
    Q_OBJECT

public:
    enum ArrowPosition { ArrowAfterContent = 0, ArrowAtRightEdge = 1 };

    explicit VLiteButton(QWidget *parent = nullptr,
                         VLiteThemeSupports::SizeType sizeType = VLiteThemeSupports::Medium);

    virtual QString themeClassName() const;
    void applyThemeClass(const QString &themeClass);

    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    // Between icon and text.
    void setSpacing(int spacing);

    // Qt::DownArrow or Qt::NoArrow.
    void setArrowType(Qt::ArrowType type);
    void setArrowPosition(ArrowPosition position);
    void setArrowSize(const QSize &size);
    void setArrowSpacing(int spacing);

    bool isDefault() const { return m_default; }
    void setDefault(bool isDefault);

    // Keeps the pressed look while on.
    void setClickingStyle(bool on);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void initStyleOption(VStyleOptionLiteButton *option) const;
    // Completes the rectangle and the text flags with which the option's text is drawn.
    void prepareTextArea(const VStyleOptionLiteButton *option, QRect &rect, int &flags) const;
    virtual void drawIcon(QPainter *painter, const VStyleOptionLiteButton *option,
                          const QRect &rect) const;
    virtual void drawText(QPainter *painter, const VStyleOptionLiteButton *option,
                          const QRect &rect) const;
    virtual void drawDownArrowIcon(QPainter *painter, const VStyleOptionLiteButton *option,
                                   const QRect &rect, const QIcon &icon) const;

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Parts
    {
        QRect icon;
        QRect text;
        QRect arrow;
    };

    Parts layOut(const VStyleOptionLiteButton &option) const;
    int iconExtent() const;
    int arrowExtent() const;
    void relayOut();
    void watchWindow();

    Qt::Alignment m_alignment = Qt::AlignCenter;
    int m_spacing;
    Qt::ArrowType m_arrowType = Qt::NoArrow;
    ArrowPosition m_arrowPosition = ArrowAfterContent;
    QSize m_arrowSize;
    int m_arrowSpacing = 0;
    bool m_default = false;
    bool m_clickingStyle = false;
    QPointer<QWidget> m_watchedWindow;
};
