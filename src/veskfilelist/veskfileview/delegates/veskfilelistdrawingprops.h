#pragma once

#include "textwidthtable.h"

#include <QFontMetrics>
#include <QHash>
#include <QObject>

// Measures text in the item delegates' theme fonts. The file list service owns the one that all
// delegates share. A font is looked up once; a later change of the theme is not seen.
class VeskFileListDrawingProps final : public QObject
{
    Q_OBJECT

public:
    enum FontKind : int { TitleFont, TextFont };

    using QObject::QObject;

    // Looks the font up ahead of its first use.
    void registerThemeClass(const QString &className, int kind);

    int textWidth(const QString &className, int kind, const QString &text);
    // The lines of that width that the text takes, broken between words where it has spaces, up
    // to the most that are shown. Fast enough for every row of a layout, in any script: one whose
    // shapes take more than two characters is counted near enough.
    int lineCount(const QString &className, int kind, const QString &text, int width,
                  int mostLines);
    // A number from 1 up that stands for one way of counting lines (the font, the width and the
    // most lines), the same in every instance for as long as the process runs, so that a row can
    // keep the count that it took; 0 for an unknown font, or once there have been too many ways
    // to tell apart.
    quint8 measureOf(const QString &className, int kind, int width, int mostLines);
    // The longest start of the text that fits the width, without an ellipsis.
    QString fittingPrefix(const QString &className, int kind, const QString &text, int width);

    // "CLASS-title" and "title"; empty for an unknown kind.
    static QString themeKey(const QString &className, int kind);
    static QString fontKey(int kind);

private:
    struct Font
    {
        QFontMetrics metrics;
        int ellipsisWidth;
        TextWidthTable widths;
        QString description; // of the font, whole
    };

    // Null for an empty class name or an unknown kind.
    Font *font(const QString &className, int kind);

    QHash<QPair<QString, int>, Font> m_fonts;
};
