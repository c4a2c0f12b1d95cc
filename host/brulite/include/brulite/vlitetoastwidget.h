#pragma once

#include "vliteuidelayinit.h"

#include <QIcon>
#include <QPointer>
#include <QWidget>

class QHBoxLayout;
class QStyleOption;
class VLiteLabel;

// A message window that fades in, stays, fades out and closes. It never takes the keyboard. Its
// content, an icon and a plain text unless initUi() sets another, is built when it is first shown.
class VLiteToastWidget : public VLiteUiDelayInit<QWidget>
{
    Q_OBJECT

public:
    explicit VLiteToastWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    virtual QString themeClassName() const;

    // In milliseconds.
    int showUpDuration() const { return m_showUpDuration; }
    int stayDuration() const { return m_stayDuration; }
    int showOffDuration() const { return m_showOffDuration; }
    void setShowUpDuration(int duration) { m_showUpDuration = duration; }
    void setStayDuration(int duration) { m_stayDuration = duration; }
    void setShowOffDuration(int duration) { m_showOffDuration = duration; }

    // Shows the toast on the anchor, unless prepareContentAnchor() presets another place.
    void show(QWidget *anchor, Qt::Alignment alignment);
    void presetShowAnchor(QWidget *anchor, Qt::Alignment alignment);
    void setAnchorOffset(const QPoint &offset) { m_anchorOffset = offset; }
    // Aligns the toast inside the anchor, shifted by the anchor offset and kept on the screen.
    void moveWithAnchor(QWidget *anchor, Qt::Alignment alignment);

protected:
    void initUi() override;
    // Builds the default content from what the setters below were given.
    void init();
    void setDefaultIcon(const QIcon &icon) { m_defaultIcon = icon; }
    void setDefaultIconSize(const QSize &size) { m_defaultIconSize = size; }
    void setDefaultText(const QString &text);
    void setIconTextSpacing(int spacing);
    VLiteLabel *defaultTextLabel() const { return m_textLabel; }
    // Instead of the default content.
    void setContentWidget(QWidget *widget);

    // Runs once the content is built: fits the toast to it and moves it to the preset anchor.
    virtual void prepareContentAnchor();
    // The widget that the toast speaks for, whose screen it keeps to.
    virtual QWidget *relatedWidget() const;
    // The opaque part of the window, which is all that shows without a compositor.
    virtual QRect bodyRect() const;
    virtual void drawBackground(QPainter *painter, const QStyleOption *option, const QRect &rect);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void startFading();

    QHBoxLayout *m_layout;
    VLiteLabel *m_textLabel;
    QIcon m_defaultIcon;
    QSize m_defaultIconSize;
    QPointer<QWidget> m_anchor;
    Qt::Alignment m_alignment;
    QPoint m_anchorOffset;
    int m_showUpDuration = 200;
    int m_stayDuration = 2000;
    int m_showOffDuration = 200;
};
