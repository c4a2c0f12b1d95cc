#pragma once

#include "veskabstractlistcontentmodel.h"

class VeskContentModelSearchLogic;

// The rows of the search page. It decides where a search goes; the results arrive later, through
// the base model's operations.
class VeskFileListSearchModel final : public VeskAbstractListContentModel
{
    Q_OBJECT

public:
    VeskFileListSearchModel(QObject *parent, provider::VeskViewConfigProvider *provider);

    // Never null.
    VeskContentModelSearchLogic *searchLogic() const { return m_searchLogic; }

    // Searches the cloud from a cloud location, and the computer from any other. False when the
    // keyword or the display path is empty.
    bool search(const QString &keyword, const QString &displayPath, const QString &idPath);

    void reload() override {}
    bool isAtItemLimit() const override { return false; }

private:
    VeskContentModelSearchLogic *const m_searchLogic;
};
