#pragma once

#include "plaintext.h"

#include <brulite/vlitetoastwidget.h>

#include <functional>

class VeskToast;

// Decides a toast's icon. Any other number means none.
enum ToastType { ToastNoIcon = -1, ToastNormal = 0, ToastNotice = 1, ToastError = 2 };

using ToastCallback = std::function<void(VeskToast *)>;

// A message with a link after it.
struct ToastLinkEntry
{
    int type = ToastNoIcon;
    QString text;
    QString linkText;
    ToastCallback callback;
};

QIcon toastIcon(int type);

// A message that fades in below the top of its parent, or at the edge of it that it is aligned to,
// stays, fades out and deletes itself. Its text is plain, and shows the marks of the names in it.
// Links have to be given before it is shown.
class VeskToast final : public VLiteToastWidget
{
    Q_OBJECT

public:
    VeskToast(QWidget *parent, const MarkedText &text, int type, Qt::WindowFlags flags);
    VeskToast(QWidget *parent, const QString &text, int type, Qt::WindowFlags flags);

    QString text() const { return m_text.text; }
    int type() const { return m_type; }

    // Where it lies in its parent, before its anchor offset; centred below the top by default.
    void setAnchorAlignment(Qt::Alignment alignment) { m_anchorAlignment = alignment; }

    // Puts a link after the text.
    void setLink(const QString &linkText, const ToastCallback &callback);
    // Shows these instead of the text: side by side, or one under another.
    void setLinkEntries(const QList<ToastLinkEntry> &entries, bool stacked);

public slots:
    void onExtTextClick();
    void onExtLinkClicked(int index);

protected:
    void initUi() override;
    void prepareContentAnchor() override;
    QWidget *relatedWidget() const override;
    QRect bodyRect() const override;
    void drawBackground(QPainter *painter, const QStyleOption *option, const QRect &rect) override;

private:
    enum class ContentMode { Text, OneLink, SeveralLinks };

    void initShadow();
    void initTextContent();

    const MarkedText m_text;
    const int m_type;
    const int m_shadowWidth;
    Qt::Alignment m_anchorAlignment = Qt::AlignHCenter | Qt::AlignTop;
    ContentMode m_mode = ContentMode::Text;
    QString m_linkText;
    ToastCallback m_linkCallback;
    QList<ToastLinkEntry> m_entries;
    bool m_entriesStacked = false;
};

Q_DECLARE_METATYPE(std::function<void(VeskToast *)>)
