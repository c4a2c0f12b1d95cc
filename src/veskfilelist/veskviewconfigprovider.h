#pragma once

#include <QMap>
#include <QMargins>
#include <QObject>
#include <QSize>

namespace provider {

enum ViewMode : int {
    DetailsMode = 0x10,
    CoverMode = 0x21,
    LargeIconsMode = 0x22,
    ExtraLargeIconsMode = 0x23,
};

// At 100 %. A tile's name has this many lines at the most, although the metrics scale it like a
// length.
constexpr int TileNameLines = 3;
// Around the text of a row in the details.
constexpr QMargins DetailsContentMargins{6, 0, 10, 0};

// The layout metrics of one view mode, scaled to the screen.
struct ViewConfig
{
    // No metrics for a value that is no ViewMode.
    explicit ViewConfig(int viewMode = 0);

    int mode;
    int spacing1 = 0;  // the most lines of a name
    int spacing2 = 0;  // line height
    int spacing3 = 0;  // between icon and text
    QMargins margins1; // of the content
    QMargins margins2; // of the background
    QMargins margins3; // of a group title
    QMargins margins4;
    QSize iconSize;
};

// The file list's current view mode and the metrics of every mode. The content pane makes one and
// shares it with its models, data sources and delegates.
class VeskViewConfigProvider final : public QObject
{
    Q_OBJECT

public:
    explicit VeskViewConfigProvider(QObject *parent = nullptr);

    int viewMode() const { return m_viewMode; }
    void setViewMode(int mode) { m_viewMode = mode; }

    // An unknown mode has the metrics of DetailsMode.
    const ViewConfig &config(int mode) const;
    const ViewConfig &currentConfig() const { return config(m_viewMode); }

    static bool isIconMode(int mode) { return mode & IconModeBit; }
    bool isIconMode() const { return isIconMode(m_viewMode); }

private:
    static constexpr int IconModeBit = 0x20;

    int m_viewMode = DetailsMode;
    QMap<int, ViewConfig> m_configs;
};

} // namespace provider
